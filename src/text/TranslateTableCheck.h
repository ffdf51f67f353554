#pragma once
// Faults a translation table can carry: duplicate keys, missing or empty cells, placeholders
// lost or added against English, English left in another column, a column in the wrong script.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "text/TableLanguageData.h"

// Texts that really are spelt as in English in a language ("OK", "Pastel").
using SameAsEnglish = std::set<std::pair<LANGUAGE_TYPE, std::string>>;

// The "{0}", "{1:D2}" placeholders of a text, sorted.
std::vector<std::string> Placeholders(const std::string& text);

// One line per problem ("Normal23/TH: empty"). Without `sameAsEnglish` the two language
// judgments (English left in, wrong script) are skipped: only that list tells a word the
// languages share from a forgotten one.
std::vector<std::string> FindTranslateProblems(const std::vector<TableLanguageData>& rows,
                                               const SameAsEnglish* sameAsEnglish);
