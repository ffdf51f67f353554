#include "data/DateTime.h"

#include <cstdio>

namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks from year 1

// Days from 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's civil calendar algorithm).
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 is day -306, so 0001-01-01 is day 0
}

void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

bool ReadDigits(const std::string& s, std::size_t& pos, int count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(const std::string& s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// ".1234567" after the seconds: one to seven digits, as ticks.
bool ReadFraction(const std::string& s, std::size_t& pos, std::int64_t& ticks) {
    ticks = 0;
    if (pos >= s.size() || s[pos] != '.') return true;
    ++pos;
    int digits = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        if (++digits > 7) return false;
        ticks = ticks * 10 + (s[pos++] - '0');
    }
    if (digits == 0) return false;
    for (int i = digits; i < 7; ++i) ticks *= 10;
    return true;
}

bool ReadOffset(const std::string& s, std::size_t& pos, std::int32_t& offset) {
    offset = 0;
    if (pos == s.size()) return true;
    if (s[pos] == 'Z') return ++pos == s.size();
    const char sign = s[pos];
    if (sign != '+' && sign != '-') return false;
    ++pos;
    int hh = 0, mm = 0;
    if (!ReadDigits(s, pos, 2, hh) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, mm)) return false;
    if (hh > 14 || mm > 59 || pos != s.size()) return false;
    offset = (hh * 3600 + mm * 60) * (sign == '-' ? -1 : 1);
    return true;
}

}  // namespace

DateTime DateTime::FromClock(const engine::LocalTime& t) {
    const std::int64_t localMicros = t.unixMicros + std::int64_t{t.utcOffsetSeconds} * 1'000'000;
    return {kUnixEpochTicks + localMicros * 10, t.utcOffsetSeconds};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, std::int64_t fractionTicks,
                             std::int32_t offsetSeconds) {
    const std::int64_t secs = DaysFromCivil(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
    return {secs * kTicksPerSecond + fractionTicks, offsetSeconds};
}

DateTime DateTime::Now() { return FromClock(engine::Clock::Now()); }
DateTime DateTime::Today() { return Now().Date(); }

std::int64_t DateTime::DaysSince(const DateTime& earlier) const {
    const auto day = [](std::int64_t ticks) {
        return ticks >= 0 ? ticks / kTicksPerDay : (ticks + 1) / kTicksPerDay - 1;
    };
    return day(localTicks) - day(earlier.localTicks);
}

std::string DateTime::ToText() const {
    const std::int64_t secsTotal = localTicks / kTicksPerSecond;
    std::int64_t fraction = localTicks % kTicksPerSecond;
    int y = 1, m = 1, d = 1;
    CivilFromDays(secsTotal / 86'400, y, m, d);
    const int secOfDay = static_cast<int>(secsTotal % 86'400);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, secOfDay / 3600,
                          secOfDay / 60 % 60, secOfDay % 60);
    std::string out(buf, static_cast<std::size_t>(n));
    if (IsNeverSet()) return out;
    if (fraction != 0) {
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        n = std::snprintf(buf, sizeof buf, ".%0*lld", digits, static_cast<long long>(fraction));
        out.append(buf, static_cast<std::size_t>(n));
    }
    const int off = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', off / 3600, off / 60 % 60);
    out.append(buf, static_cast<std::size_t>(n));
    return out;
}

std::optional<DateTime> DateTime::Parse(const std::string& s) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!ReadDigits(s, pos, 4, y) || !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
        !ReadDigits(s, pos, 2, d) || !Expect(s, pos, 'T') || !ReadDigits(s, pos, 2, h) || !Expect(s, pos, ':') ||
        !ReadDigits(s, pos, 2, mi) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, sec)) {
        return std::nullopt;
    }
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    std::int32_t offset = 0;
    if (!ReadFraction(s, pos, fraction) || !ReadOffset(s, pos, offset)) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, sec, fraction, offset);
}
