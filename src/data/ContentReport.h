#pragma once
// What --check-content gathers: counts by name for the summary line and every problem found.

#include <map>
#include <string>
#include <vector>

namespace brickfall {

struct ContentReport {
    std::map<std::string, long> counts;
    std::vector<std::string> problems;

    void Count(const std::string& what, long n) { counts[what] += n; }
    void Problem(std::string line) { problems.push_back(std::move(line)); }
    // {"ok":true,"counts":{...},"problems":[...]}
    std::string SummaryJson() const;
};

}  // namespace brickfall
