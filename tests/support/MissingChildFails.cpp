// A screen built in a test whose template lacks a child its code binds fails that test, naming
// the template and the path, instead of stopping the whole test program.

#include <gtest/gtest.h>

#include "engine/ui/UiBinder.h"

namespace {

class MissingChildFailsTheTest : public ::testing::Environment {
public:
    void SetUp() override {
        engine::SetMissingChildHandler([](const std::string& line) { ADD_FAILURE() << line; });
    }
};

const auto* const kMissingChildFailsTheTest = ::testing::AddGlobalTestEnvironment(new MissingChildFailsTheTest);

}  // namespace
