// The layers' registration functions (platform/reflection/TypeRegistration.h) against the sources: every
// class a GELATOWER_REFLECT of platform/, framework/, game/ or app/ describes is registered under its
// content name, so none was left out of its layer's list; and registering again changes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "framework/FrameworkTypes.h"
#include "game/flow/GameTypes.h"
#include "platform/app/PlatformTypes.h"
#include "platform/reflection/Reflect.h"
#include "platform/reflection/TypeInfo.h"

namespace {

struct Described {
    std::string file;
    std::string name;  // in content
};

// Each GELATOWER_REFLECT(Type, Base) and GELATOWER_REFLECT_NAMED(Type, Base, "name") that begins a line of
// a source file of the four layers.
std::vector<Described> describedClasses() {
    const std::regex reflect(
        R"re((^|\n)[ \t]*GELATOWER_REFLECT(_NAMED)?\(\s*([^,]+?)\s*,[^,)]+(,\s*"([^"]+)")?)re");
    std::vector<Described> found;
    for (const char* layer : {"platform", "framework", "game", "app"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(GELATOWER_SOURCE_DIR) + "/" + layer)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (auto it = std::sregex_iterator(source.begin(), source.end(), reflect);
                 it != std::sregex_iterator(); ++it) {
                const std::smatch& m = *it;
                found.push_back(
                    {entry.path().string(), m[2].matched ? m[5].str() : platform::reflectedName(m[3].str())});
            }
        }
    }
    return found;
}

TEST(TypeLists, EveryClassTheLayersDescribeIsRegistered) {
    const std::vector<Described> described = describedClasses();
    // The four layers describe well over a hundred classes: a pattern that found none would prove nothing.
    EXPECT_GT(described.size(), 150u);
    for (const Described& c : described)
        EXPECT_NE(platform::TypeRegistry::find(c.name), nullptr)
            << c.file << " describes '" << c.name << "', which no registration function lists";
}

TEST(TypeLists, RegisteringAgainChangesNothing) {
    const size_t registered = platform::TypeRegistry::all().size();
    platform::registerPlatformTypes();
    Morv::registerFrameworkTypes();
    registerGameTypes();
    app::registerAppTypes();
    EXPECT_EQ(platform::TypeRegistry::all().size(), registered);
}

}  // namespace
