#include "platform/storage/Preferences.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PersistentData.h"

namespace platform {

namespace {

using Json = nlohmann::json;

struct Store {
    Json values = Json::object();
    bool dirty = false;  // true while the file lacks a change
};

std::optional<Store>& loaded() {
    static std::optional<Store> store;
    return store;
}

// The values in memory, read from the file on first use after start-up or reload().
Store& current() {
    std::optional<Store>& store = loaded();
    if (store) return *store;
    store.emplace();
    const std::string path = Preferences::filePath();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return *store;
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = AtomicFile::read(path, &error);
    if (!bytes) {
        Log::warning("[Preferences::load] Cannot read stored preferences, starting empty: {0}", error);
        return *store;
    }
    Json parsed = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!parsed.is_object()) {
        Log::warning("[Preferences::load] '{0}' is not a JSON object, starting empty", path);
        return *store;
    }
    store->values = std::move(parsed);
    return *store;
}

// Equal values of the same kind; an integer read back from the file may be stored unsigned.
bool sameValue(const Json& a, const Json& b) {
    return a.is_number_integer() == b.is_number_integer() && a.is_number_float() == b.is_number_float() &&
           a == b;
}

bool flush(Store& store) {
    if (!store.dirty) return true;
    // Strings that are not valid UTF-8 are written with U+FFFD in place of the bad bytes.
    const std::string text = store.values.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string error;
    if (!PersistentData::ensureDirectory(PersistentData::path(), &error) ||
        !AtomicFile::replace(Preferences::filePath(), text, &error)) {
        Log::error("[Preferences::save] Cannot save stored preferences: {0}", error);
        return false;
    }
    store.dirty = false;
    return true;
}

void set(const std::string& key, Json value) {
    Store& s = current();
    auto found = s.values.find(key);
    if (found != s.values.end() && sameValue(*found, value)) return;
    s.values[key] = std::move(value);
    s.dirty = true;
    flush(s);
}

const Json* find(const std::string& key) {
    const Json& values = current().values;
    auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

}  // namespace

std::string Preferences::filePath() {
    return PersistentData::path() + "/prefs.json";
}

int Preferences::getInt(const std::string& key, int defaultValue) {
    const Json* value = find(key);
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
    set(key, Json(static_cast<int64_t>(value)));
}

float Preferences::getFloat(const std::string& key, float defaultValue) {
    const Json* value = find(key);
    if (value == nullptr || !value->is_number_float()) return defaultValue;
    const auto number = static_cast<float>(value->get<double>());
    return std::isfinite(number) ? number : defaultValue;
}

void Preferences::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::warning("[Preferences::setFloat] Refused a value that is not finite for key '{0}'", key);
        return;
    }
    set(key, Json(static_cast<double>(value)));
}

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) {
    const Json* value = find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : defaultValue;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    set(key, Json(value));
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
    s.values = Json::object();
    s.dirty = true;
    flush(s);
}

bool Preferences::save() {
    return flush(current());
}

void Preferences::reload() {
    loaded().reset();
}

}  // namespace platform
