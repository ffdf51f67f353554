// Node before 21 has no navigator; SDL asks it for the languages and the game pads.
if (typeof navigator === 'undefined') globalThis.navigator = { languages: [], language: '' };
