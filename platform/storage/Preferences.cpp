#include "platform/storage/Preferences.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/core/Log.h"
#include "platform/json/ContentError.h"
#include "platform/json/JsonParse.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PersistentData.h"

namespace platform {

namespace {

// Sorted keys, so the file reads the same whatever order the values were set in.
using Stored = nlohmann::json;

struct Store {
    Stored values = Stored::object();
    bool dirty = false;     // true while the file lacks a change
    bool readOnly = false;  // the file could be neither read nor moved aside: never written over
};

std::optional<Store>& loaded() {
    static std::optional<Store> store;
    return store;
}

// A file that cannot be read as stored preferences is moved aside before anything is written over it;
// when even that fails, the store keeps its hands off the file for the rest of the run.
void setAside(Store& store, const std::string& path, const std::string& reason) {
    const std::string aside = asideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (!ec) {
        Log::warning("[Preferences::load] {0}; moved it to '{1}', starting empty", reason, aside);
        return;
    }
    store.readOnly = true;
    Log::warning(
        "[Preferences::load] {0}; cannot move it to '{1}' ({2}), so starting empty and saving "
        "nothing over it",
        reason, aside, ec.message());
}

// The values in memory, read from the file on first use after start-up or reload().
Store& current() {
    std::optional<Store>& store = loaded();
    if (store) return *store;
    store.emplace();
    const std::string path = Preferences::filePath();
    std::error_code missing;
    if (std::filesystem::symlink_status(path, missing).type() == std::filesystem::file_type::not_found)
        return *store;
    const FileResult<std::vector<uint8_t>> bytes = AtomicFile::read(path);
    if (!bytes) {
        setAside(*store, path, bytes.error);
        return *store;
    }
    Stored parsed;
    try {
        parsed = Stored(parseJson(
            std::string_view(reinterpret_cast<const char*>(bytes.value.data()), bytes.value.size()), path));
    } catch (const ContentError& e) {
        setAside(*store, path, e.what());
        return *store;
    }
    if (!parsed.is_object()) {
        setAside(*store, path, "'" + path + "' is not a JSON object");
        return *store;
    }
    store->values = std::move(parsed);
    return *store;
}

// Equal values of the same kind; an integer read back from the file may be stored unsigned.
bool sameValue(const Stored& a, const Stored& b) {
    return a.is_number_integer() == b.is_number_integer() && a.is_number_float() == b.is_number_float() &&
           a == b;
}

bool flush(Store& store) {
    if (!store.dirty) return true;
    if (store.readOnly) return false;
    // Strings that are not valid UTF-8 are written with U+FFFD in place of the bad bytes.
    const std::string text = store.values.dump(-1, ' ', false, Stored::error_handler_t::replace);
    FileResult<> saved = PersistentData::ensureDirectory(PersistentData::path());
    if (saved) saved = AtomicFile::replace(Preferences::filePath(), text);
    if (!saved) {
        Log::error("[Preferences::save] Cannot save stored preferences: {0}", saved.error);
        return false;
    }
    store.dirty = false;
    return true;
}

void set(const std::string& key, Stored value) {
    Store& s = current();
    auto found = s.values.find(key);
    if (found != s.values.end() && sameValue(*found, value)) return;
    s.values[key] = std::move(value);
    s.dirty = true;
    flush(s);
}

const Stored* find(const std::string& key) {
    const Stored& values = current().values;
    auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

}  // namespace

std::string Preferences::filePath() {
    return PersistentData::path() + "/prefs.json";
}

int Preferences::getInt(const std::string& key, int defaultValue) {
    const Stored* value = find(key);
    if (value == nullptr) return defaultValue;
    if (value->is_number_unsigned()) {
        const auto number = value->get<uint64_t>();
        return number <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                                : defaultValue;
    }
    if (value->is_number_integer()) {
        const auto number = value->get<int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                   ? static_cast<int>(number)
                   : defaultValue;
    }
    return defaultValue;
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, Stored(static_cast<int64_t>(value)));
}

float Preferences::getFloat(const std::string& key, float defaultValue) {
    const Stored* value = find(key);
    if (value == nullptr || !value->is_number_float()) return defaultValue;
    const auto number = static_cast<float>(value->get<double>());
    return std::isfinite(number) ? number : defaultValue;
}

void Preferences::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::warning("[Preferences::setFloat] Refused a value that is not finite for key '{0}'", key);
        return;
    }
    set(key, Stored(static_cast<double>(value)));
}

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) {
    const Stored* value = find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : defaultValue;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    set(key, Stored(value));
}

bool Preferences::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

void Preferences::deleteKey(const std::string& key) {
    Store& s = current();
    if (s.values.erase(key) == 0) return;
    s.dirty = true;
    flush(s);
}

void Preferences::deleteAll() {
    Store& s = current();
    s.values = Stored::object();
    s.dirty = true;
    flush(s);
}

void Preferences::open() {
    current();
}

bool Preferences::save() {
    return flush(current());
}

void Preferences::reload() {
    loaded().reset();
}

}  // namespace platform
