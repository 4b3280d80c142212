// Shader programs kept between runs as the driver's binaries: a second cache over the same folder loads
// what the first stored, the loaded program draws, and damaged or foreign entries are compiled again.

#include "platform/render/ProgramBinaryCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/GlTestWindow.h"
#include "platform/render/ShaderProgram.h"
#include "tests/platform/storage/TempDir.h"

using namespace platform;
using platform::testing::GlSuite;
using platform::testing::GlTestWindow;
using storage_test::TempDir;

namespace {

// A triangle over the whole target from the vertex index alone, in one colour.
constexpr const char* kVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";
constexpr const char* kFragment = R"(
uniform vec4 uColour;
layout(location = 0) out vec4 fragColour;
void main() { fragColour = uColour; }
)";

// A file that cannot be opened comes back as an empty vector, so callers check that the entry
// exists before they rely on its bytes.
std::vector<char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters because some damaged entries are shorter than the good one, and leftover
// bytes would blur the case. The temporary stream closes at the end of the statement, so a cache
// opened next sees the complete file.
void writeAll(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

// Each test gets its own fixture object and with it a fresh `folder`, so no entry carries over
// between tests, while the 8 x 8 window is shared by the suite.
class ProgramBinaryCacheTest : public GlSuite<8, 8> {
  protected:
    void SetUp() override {
        GlSuite::SetUp();
        // GTEST_SKIP in the base SetUp returns only from that function, so without this check the
        // code below would go on with no current context.
        if (IsSkipped()) return;
        if (!ProgramBinaryCache(folder.path()).enabled()) GTEST_SKIP() << "the driver keeps no binaries";
    }

    // The sources are the same for every call, so only `defines` and the cache decide whether a
    // build hits a kept entry. The cache is passed by pointer and must outlive the call.
    std::unique_ptr<ShaderProgram> build(ProgramBinaryCache& cache, std::string_view defines = {}) {
        return std::make_unique<ShaderProgram>(gl_->window->api(), "test", kVertex, kFragment, defines,
                                               &cache);
    }

    // The colour `program` draws over the screen, read back from its middle.
    static std::vector<int> draw(const ShaderProgram& program) {
        // A desktop core profile refuses to draw without a bound vertex array, even though the
        // shader reads no attributes.
        GLuint vertexArray = 0;
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 8, 8);
        // State left by an earlier test in the shared context could discard or blend the triangle
        // and change the pixel.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(program.id());
        glUniform4f(program.uniform("uColour"), 0.2f, 0.6f, 1.0f, 1.0f);
        // Vertex indices 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle
        // that covers the whole clip square.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        unsigned char pixel[4] = {};
        glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glUseProgram(0);
        glBindVertexArray(0);
        glDeleteVertexArrays(1, &vertexArray);
        return {pixel[0], pixel[1], pixel[2]};
    }
    // The uniform's colour in bytes: 0.2 x 255 = 51, 0.6 x 255 = 153 and 1.0 x 255 = 255.
    static std::vector<int> expected() { return {51, 153, 255}; }

    TempDir folder;
};

TEST_F(ProgramBinaryCacheTest, ALaterCacheLoadsWhatAnEarlierOneKeptAndTheProgramDraws) {
    ProgramBinaryCache first(folder.path() + "/programs");
    EXPECT_EQ(draw(*build(first)), expected());
    EXPECT_EQ(first.hits(), 0);
    EXPECT_EQ(first.stores(), 1);

    ProgramBinaryCache second(folder.path() + "/programs");
    EXPECT_EQ(draw(*build(second)), expected());
    EXPECT_EQ(second.hits(), 1);
    EXPECT_EQ(second.stores(), 0);

    // Another variant is another entry.
    build(second, "#define OTHER\n");
    EXPECT_EQ(second.hits(), 1);
    EXPECT_EQ(second.stores(), 1);
    // The default-constructed iterator is the end, so this counts the files: one entry per variant
    // and nothing else left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() + "/programs"), {}), 2);
}

TEST_F(ProgramBinaryCacheTest, DamagedOrForeignEntriesAreCompiledAgainAndRewritten) {
    const std::string programs = folder.path() + "/programs";
    ProgramBinaryCache writer(programs);
    build(writer);
    build(writer, "#define OTHER\n");
    const GraphicsApi api = gl_->window->api();
    // The key has to be made from exactly what `build` passes, with "" for its default defines;
    // otherwise the path names no file and the assertions below stop the test.
    const std::string path = writer.entryPath(ShaderProgram::cacheKey(api, "", kVertex, kFragment));
    const std::string other =
        writer.entryPath(ShaderProgram::cacheKey(api, "#define OTHER\n", kVertex, kFragment));
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_TRUE(std::filesystem::exists(other));
    const std::vector<char> good = readAll(path);

    struct Case {
        const char* name;
        std::function<std::vector<char>()> damage;
    };
    const Case cases[] = {
        {"one byte of the binary flipped",
         [&] {
             std::vector<char> bytes = good;
             // The checksum takes the last eight bytes, so the twelfth from the end lies in the
             // binary itself.
             bytes[bytes.size() - 12] ^= 0x40;
             return bytes;
         }},
        {"cut short", [&] { return std::vector<char>(good.begin(), good.begin() + long(good.size() / 2)); }},
        {"empty", [] { return std::vector<char>(); }},
        {"another program's entry", [&] { return readAll(other); }},
        {"not an entry at all", [] { return std::vector<char>(64, 'x'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round spoils the same entry, lets one cache compile and rewrite it, then checks
        // with a new cache that the rewritten entry loads. New cache objects start their counts at
        // zero.
        writeAll(path, c.damage());
        ProgramBinaryCache reader(programs);
        EXPECT_EQ(draw(*build(reader)), expected());
        EXPECT_EQ(reader.hits(), 0);
        EXPECT_EQ(reader.stores(), 1) << "the entry is written again";
        ProgramBinaryCache again(programs);
        build(again);
        EXPECT_EQ(again.hits(), 1);
    }
}

TEST_F(ProgramBinaryCacheTest, AFolderThatCannotBeWrittenOnlyCostsTheCompile) {
    // A plain file takes the folder's path, so no directory can be made there.
    folder.put("taken", "a file where the folder should be");
    ProgramBinaryCache cache(folder.file("taken"));
    LogCapture log;
    EXPECT_EQ(draw(*build(cache)), expected());
    EXPECT_EQ(cache.stores(), 0);
    const std::vector<std::string> lines = log.texts(LogLevel::Info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("[ProgramBinaryCache::store] The program is compiled again next run: "))
        << lines[0];
    EXPECT_NE(lines[0].find(folder.file("taken")), std::string::npos) << "the folder is named";
    EXPECT_FALSE(ProgramBinaryCache("").enabled()) << "an empty folder turns the cache off";
    ProgramBinaryCache none("");
    EXPECT_EQ(draw(*build(none)), expected());
}

}  // namespace
