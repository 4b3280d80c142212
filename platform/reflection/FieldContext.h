#pragma once
// What reading, writing and remapping a reflected field needs to know about its surroundings.
//
// ReadContext: the file and JSON pointer being read (for errors), the asset database that asset paths
// load from, and the resolver of object paths within the template or scene being instantiated. Without an
// asset database or resolver (parsing off the main thread), paths are checked for form only.
// WriteContext: how to write an object handle as a path; without one, handles cannot be written.
// RemapContext: for clones, the original object and component ids mapped to their copies.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/ObjectId.h"

namespace platform {

class SceneObject;
class AssetDatabase;

class ObjectResolver {
  public:
    virtual ~ObjectResolver() = default;
    // The object at `path` ("" for the document's root), or nullptr when there is none.
    virtual SceneObject* resolve(std::string_view path) const = 0;
};

class ObjectPathWriter {
  public:
    virtual ~ObjectPathWriter() = default;
    // The path of `object` within the document being written, or nullopt when it lies outside.
    virtual std::optional<std::string> pathOf(const SceneObject& object) const = 0;
};

struct ReadContext {
    std::string file;
    std::string pointer;
    AssetDatabase* assets = nullptr;
    // False while checking content without instantiating it: asset paths must name existing files but
    // nothing is loaded.
    bool loadAssets = true;
    const ObjectResolver* objects = nullptr;

    [[noreturn]] void fail(std::string expected) const;
};

// Appends a token to the context's JSON pointer for the life of the scope.
class PointerScope {
  public:
    PointerScope(ReadContext& context, std::string_view token);
    PointerScope(ReadContext& context, size_t index);
    ~PointerScope() { context_.pointer.resize(size_); }
    PointerScope(const PointerScope&) = delete;
    PointerScope& operator=(const PointerScope&) = delete;

  private:
    ReadContext& context_;
    size_t size_;
};

struct WriteContext {
    const ObjectPathWriter* objects = nullptr;
};

struct RemapContext {
    const std::unordered_map<ObjectId, ObjectId>* copies = nullptr;
};

}  // namespace platform
