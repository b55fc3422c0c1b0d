// The GenApi check where Aravis' parser is not built (Windows): the calling test is
// reported as skipped, never as passed, and goes on with its other checks.
#include <gtest/gtest.h>

#include "GenApiCheck.h"

namespace korv::test {

namespace {
void unavailable() { GTEST_SKIP() << "GenApi parser not built for this platform; the XML is checked natively"; }
}  // namespace

std::vector<ExpectedGenApiFeature> expectedGenApiFeatures(const korv::wrapper::ParameterInfoTree&, int32_t) {
    unavailable();
    return {};
}

std::vector<std::string> checkGenApiXml(std::string_view, const std::vector<ExpectedGenApiFeature>&) {
    unavailable();
    return {};
}

std::vector<std::string> checkGenApiXml(std::string_view, const korv::wrapper::ParameterInfoTree&, int32_t) {
    unavailable();
    return {};
}

}  // namespace korv::test
