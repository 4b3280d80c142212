#pragma once
// Stored preferences: small values by key that outlive the run (integers, floats and strings).
//
// They live in one JSON object, "prefs.json" in the persistent data directory, with one member per key:
// an integer, a number with a fraction part, or a string. The file is read on first use. Every change is
// written at once, atomically, so a value survives a crash right after it was set; a write that fails is
// logged and kept in memory, and save() tries again.
//
// A file that cannot be read as stored preferences (not a regular file, not JSON, nested deeper than
// kMaxJsonDepth, not an object) is moved aside to "prefs.json.unreadable-<UTC time>" before anything is
// written, with a warning naming both; the values start empty. Should the move fail, nothing is saved
// over the file for the rest of the run.
//
// A getter returns its default when the key is missing or holds a value of another type. After
// PersistentData::setPath, call reload() so that the next use reads the new directory. Main thread only.

#include <string>
#include <string_view>

namespace platform {

class Preferences {
  public:
    static int getInt(const std::string& key, int defaultValue = 0);
    static void setInt(const std::string& key, int value);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    // Refuses (logs a warning, keeps the old value) NaN and infinities, which JSON cannot hold.
    static void setFloat(const std::string& key, float value);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setString(const std::string& key, const std::string& value);

    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    // Reads the file now unless it was read already, so that an unreadable one is reported and set aside
    // at start-up rather than at the first use.
    static void open();
    // Writes changes that an earlier write could not; true when the file holds every value.
    static bool save();
    // Drops the values in memory, unsaved ones included; the next use reads the file of the persistent data
    // directory in use then.
    static void reload();

    // The file of the persistent data directory in use.
    static std::string filePath();
};

}  // namespace platform
