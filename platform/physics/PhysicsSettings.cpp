/*
 * Keeps the layer names and a 32 by 32 bit matrix with one row per layer, and builds both from a
 * JSON document. loadFile and validatePhysicsSettingsFile read the file and pass the document to
 * fromJson, which checks it and fills a fresh object in the same pass. Names are resolved before
 * pairs, because a pair refers to layers by name. Problems gather in a list owned by the caller,
 * so one pass can report several faults.
 */
#include "platform/physics/PhysicsSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/json/JsonParse.h"
#include "platform/storage/JsonFile.h"

namespace platform {

namespace {

// An empty pointer stands for the whole document and is printed as "/", giving "physics.json: /:
// expected ...".
std::string problem(const std::string& file, const std::string& pointer, const std::string& what) {
    return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
}

}  // namespace

PhysicsSettings::PhysicsSettings() {
    names_[0] = "Default";
    matrix_.fill(kAllLayers);
}

// Guards both the array index and the shift count: shifting a 32-bit value by a negative amount or
// by 32 and more is undefined.
void PhysicsSettings::checkLayer(int layer, const char* operation) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::logic_error(std::string("[PhysicsSettings::") + operation + "] Layer " +
                               std::to_string(layer) + " is outside 0..31");
}

const std::string& PhysicsSettings::layerName(int layer) const {
    checkLayer(layer, "layerName");
    return names_[layer];
}

void PhysicsSettings::setLayerName(int layer, std::string name) {
    checkLayer(layer, "setLayerName");
    names_[layer] = std::move(name);
}

int PhysicsSettings::layerIndex(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

uint32_t PhysicsSettings::mask(std::initializer_list<std::string_view> names) const {
    uint32_t result = 0;
    for (std::string_view name : names) {
        int layer = layerIndex(name);
        if (layer < 0) throw std::logic_error("[PhysicsSettings::mask] Unknown layer " + std::string(name));
        // The unsigned 1u keeps the shift valid up to layer 31. Names for layers 0 and 3 give 1 |
        // 8 = 9.
        result |= 1u << layer;
    }
    return result;
}

bool PhysicsSettings::interacts(int layerA, int layerB) const {
    checkLayer(layerA, "interacts");
    checkLayer(layerB, "interacts");
    // Reading one row is enough because setInteracts keeps the matrix symmetric.
    return (matrix_[layerA] >> layerB) & 1u;
}

void PhysicsSettings::setInteracts(int layerA, int layerB, bool interacts) {
    checkLayer(layerA, "setInteracts");
    checkLayer(layerB, "setInteracts");
    // Both rows change together. Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5;
    // for a layer paired with itself both statements touch the same bit.
    if (interacts) {
        matrix_[layerA] |= 1u << layerB;
        matrix_[layerB] |= 1u << layerA;
    } else {
        matrix_[layerA] &= ~(1u << layerB);
        matrix_[layerB] &= ~(1u << layerA);
    }
}

uint32_t PhysicsSettings::interactionMask(int layer) const {
    checkLayer(layer, "interactionMask");
    return matrix_[layer];
}

std::vector<std::string> PhysicsSettings::validate(const nlohmann::json& document, const std::string& file) {
    std::vector<std::string> problems;
    // The settings built here are dropped; only the problems matter.
    fromJson(document, file, problems);
    return problems;
}

std::optional<PhysicsSettings> PhysicsSettings::fromJson(const nlohmann::json& document,
                                                         const std::string& file,
                                                         std::vector<std::string>& problems) {
    // The list may already hold the caller's entries, so success is judged by whether this call
    // added any.
    const size_t before = problems.size();
    PhysicsSettings settings;
    if (!document.is_object()) {
        problems.push_back(problem(file, "", "expected an object with \"layers\" and \"ignoredPairs\""));
        return std::nullopt;
    }
    auto layers = document.find("layers");
    if (layers == document.end() || !layers->is_array() || layers->size() != kLayerCount) {
        problems.push_back(problem(file, "/layers", "expected an array of 32 layer names"));
    } else {
        // Drops the constructor's "Default" for layer 0; otherwise a document naming layer 0
        // "Default" would be reported as repeating it.
        settings.names_.fill("");
        for (int i = 0; i < kLayerCount; ++i) {
            const nlohmann::json& name = (*layers)[i];
            const std::string pointer = "/layers/" + std::to_string(i);
            if (!name.is_string()) {
                problems.push_back(problem(file, pointer, "expected a string"));
                continue;
            }
            std::string text = name.get<std::string>();
            // Only layers before i are filled by now, so the later holder of a repeated name is
            // the one reported. Empty names may repeat.
            if (!text.empty() && settings.layerIndex(text) >= 0) {
                problems.push_back(
                    problem(file, pointer, "expected a unique name, \"" + text + "\" is repeated"));
                continue;
            }
            settings.names_[i] = std::move(text);
        }
    }
    // A document without "ignoredPairs" is accepted and leaves every pair interacting.
    auto ignored = document.find("ignoredPairs");
    if (ignored != document.end()) {
        if (!ignored->is_array()) {
            problems.push_back(problem(file, "/ignoredPairs", "expected an array of [layer, layer] pairs"));
        } else {
            for (size_t i = 0; i < ignored->size(); ++i) {
                const nlohmann::json& pair = (*ignored)[i];
                const std::string pointer = "/ignoredPairs/" + std::to_string(i);
                if (!pair.is_array() || pair.size() != 2) {
                    problems.push_back(problem(file, pointer, "expected a pair of layer names"));
                    continue;
                }
                // An end stays -1 until its name is found. Both ends are checked before the pair
                // is applied, so a pair with two unknown names yields two problems.
                int ends[2] = {-1, -1};
                for (int k = 0; k < 2; ++k) {
                    const std::string endPointer = pointer + "/" + std::to_string(k);
                    if (!pair[k].is_string()) {
                        problems.push_back(problem(file, endPointer, "expected a layer name"));
                    } else if ((ends[k] = settings.layerIndex(pair[k].get<std::string>())) < 0) {
                        problems.push_back(problem(
                            file, endPointer,
                            "expected a name from \"layers\", got \"" + pair[k].get<std::string>() + "\""));
                    }
                }
                if (ends[0] >= 0 && ends[1] >= 0) settings.setInteracts(ends[0], ends[1], false);
            }
        }
    }
    // A misspelt key is reported instead of being silently passed over.
    for (const auto& [key, value] : document.items())
        if (key != "layers" && key != "ignoredPairs")
            problems.push_back(problem(file, "/" + key, "expected only \"layers\" and \"ignoredPairs\""));
    // One new problem is enough to discard the partly filled settings.
    if (problems.size() != before) return std::nullopt;
    return settings;
}

std::optional<PhysicsSettings> PhysicsSettings::loadFile(const std::string& path) {
    std::vector<std::string> problems;
    std::optional<PhysicsSettings> settings;
    // fromJson runs only when the file gave a document; otherwise settings stays empty.
    if (auto document = readJsonFile(path, problems))
        settings = fromJson(nlohmann::json(*document), path, problems);
    for (const std::string& p : problems) Log::error("[PhysicsSettings::loadFile] {0}", p);
    return settings;
}

std::vector<std::string> validatePhysicsSettingsFile(const std::string& path) {
    std::vector<std::string> problems;
    // Unlike loadFile, this logs nothing itself and hands the problems to the caller.
    if (auto document = readJsonFile(path, problems))
        PhysicsSettings::fromJson(nlohmann::json(*document), path, problems);
    return problems;
}

}  // namespace platform
