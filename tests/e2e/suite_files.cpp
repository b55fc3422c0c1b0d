// Every applet as a user meets it: fgtool opens it, sets, saves and loads through it,
// and a configuration file saved on one board loads onto another unchanged.
#include <cstdio>
#include <filesystem>
#include <string>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "TestPlatform.h"

namespace korv::test {
namespace {

using ToolRun = ProgramRun;

// Runs fgtool from the build's bin directory with the arguments, stderr with stdout.
ToolRun fgtool(const std::string& arguments) { return runProgram(std::string(KORV_BIN_DIR) + "/fgtool", arguments); }

class AppletFiles : public AppletTest {};

TEST_P(AppletFiles, FgtoolOpensTheApplet) {
    const ToolRun run = fgtool(applet());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("applet      " + std::string(applet()) + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("parameters  " + std::to_string(facts().registry.count) + "\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("\nFG_WIDTH "), std::string::npos) << run.output;
}

TEST_P(AppletFiles, FgtoolSetsSavesAndLoads) {
    const std::string file = tempPath(std::string(applet()) + "-fgtool") + ".mcf";
    const std::string port = std::to_string(lastPort());
    const ToolRun run = fgtool(std::string(applet()) + " set FG_TIMEOUT@" + port + "=77 save " + file + " load " + file +
                           " get FG_TIMEOUT@" + port);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("saved " + file), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("loaded " + file), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FG_TIMEOUT@" + port + " = 77\n"), std::string::npos) << run.output;
    EXPECT_NE(readFile(file).find("\r\nFG_TIMEOUT=77;\r\n"), std::string::npos);
    std::filesystem::remove(file);
}

TEST_P(AppletFiles, FgtoolRefusesAnUnknownParameter) {
    const ToolRun run = fgtool(std::string(applet()) + " get FG_NO_SUCH_PARAMETER");
    EXPECT_NE(run.status, 0) << run.output;
}

// Saved with the start-up defaults on one board, loaded onto another opened without
// them: the second saves the same file.
TEST_P(AppletFiles, ConfigurationRoundTripOntoAnotherBoard) {
    Fg_Struct* first = host().Fg_Init(applet(), 40);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(open(41, 1), nullptr);
    const std::string a = tempPath(std::string(applet()) + "-first") + ".mcf";
    const std::string b = tempPath(std::string(applet()) + "-second") + ".mcf";
    EXPECT_EQ(host().Fg_saveConfig(first, a.c_str()), 0);
    host().Fg_FreeGrabber(first);
    EXPECT_EQ(host().Fg_loadConfig(fg, a.c_str()), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(host().Fg_saveConfig(fg, b.c_str()), 0);
    EXPECT_FALSE(readFile(a).empty());
    EXPECT_EQ(readFile(b), readFile(a));
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

KORV_APPLET_SUITE(AppletFiles, applets());

}  // namespace
}  // namespace korv::test
