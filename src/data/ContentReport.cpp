#include "data/ContentReport.h"

#include <nlohmann/json.hpp>

namespace brickfall {

std::string ContentReport::SummaryJson() const {
    nlohmann::ordered_json j;
    j["ok"] = problems.empty();
    j["counts"] = nlohmann::ordered_json::object();
    for (const auto& [k, v] : counts) j["counts"][k] = v;
    j["problems"] = problems;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace brickfall
