/*
 * Projects the boxes of mesh renderers to the screen and merges them into one pixel rectangle with
 * a depth range. ScreenView::of takes a snapshot of a camera, ScreenBox::of walks an object tree
 * with it, and add() merges the eight corners of one renderer's box at a time. The snapshot does
 * not follow the camera, so it has to be taken again once the camera moves. A box that received
 * nothing stays empty and overlaps nothing.
 */
#include "game/utility/ScreenBox.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

using platform::PrimitiveShape;

LocalBounds localBounds(const platform::MeshRenderer& renderer) {
    // The primitive meshes' default sizes (Primitives.h): radius 0.5; cylinder and capsule 2 high, cone 1
    // high; torus ring 0.4 with tube 0.1; plane 10 x 10.
    switch (renderer.shape) {
        case PrimitiveShape::Box:
        case PrimitiveShape::Sphere:
            return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Capsule:
            return {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
        case PrimitiveShape::Cone:
            return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        // The ring and the tube add up to 0.4 + 0.1 = 0.5 sideways, while only the tube's 0.1
        // counts in height.
        case PrimitiveShape::Torus:
            return {{-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}};
        case PrimitiveShape::Plane:
            return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}};
        case PrimitiveShape::Custom:
            break;
    }
    const auto& mesh = renderer.customMesh();
    // A custom renderer with no mesh or no vertices counts as a unit box, which also keeps front()
    // below from reading an empty list.
    if (!mesh || mesh->positions.empty()) return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    LocalBounds bounds{mesh->positions.front(), mesh->positions.front()};
    for (const glm::vec3& p : mesh->positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

const platform::Camera* ScreenView::screenCamera() {
    static std::vector<platform::Camera*> cameras;
    platform::Camera::allCameras(cameras);
    // Searched from the back, so of two cameras drawing to the screen the later one wins;
    // ScreenProjection::drawingCamera takes the earlier one.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (!(*it)->targetTexture) return *it;
    return nullptr;
}

ScreenView ScreenView::of(const platform::Camera& camera, glm::vec2 screen) {
    const platform::CameraData data = camera.data();
    ScreenView view;
    view.screen = screen;
    // The height is raised to at least 1 so that a screen of zero height does not divide by zero.
    view.viewProjection = data.projection(screen.x / std::max(screen.y, 1.0f)) * data.view();
    view.position = data.position();
    view.forward = data.forward();
    view.nearPlane = data.nearPlane;
    return view;
}

void ScreenBox::add(const ScreenView& view, const glm::mat4& world, const LocalBounds& bounds) {
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks one axis: corner 5 (binary 101) takes max x, min y
        // and max z.
        const glm::vec3 local{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                              corner & 4 ? bounds.max.z : bounds.min.z};
        glm::vec3 p = glm::vec3(world * glm::vec4(local, 1.0f));
        const float depth = glm::dot(p - view.position, view.forward);
        // A corner behind the near plane is drawn where the box's edges meet that plane: slide it forward
        // onto the plane, which keeps the box on the side of the screen it passes.
        if (depth < view.nearPlane) p += view.forward * (view.nearPlane - depth);
        const glm::vec4 clip = view.viewProjection * glm::vec4(p, 1.0f);
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * view.screen;
        // Uses the depth from before the slide: with the near plane at 0.3, a corner at depth -2
        // moves 2.3 forward for its pixel but counts as depth 0.
        const float seen = std::max(depth, 0.0f);
        // The first corner replaces the initial zeros; merging with them would stretch the box to
        // the screen's bottom-left corner.
        if (empty) {
            min = max = pixel;
            nearDepth = farDepth = seen;
            empty = false;
        } else {
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
            nearDepth = std::min(nearDepth, seen);
            farDepth = std::max(farDepth, seen);
        }
    }
}

namespace {
void addRenderers(ScreenBox& box, const ScreenView& view, const platform::SceneObject& object) {
    // An inactive object ends the walk for its whole subtree, whereas a disabled renderer is
    // skipped alone and the children are still visited.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components())
        if (auto* renderer = dynamic_cast<const platform::MeshRenderer*>(component.get()); renderer && renderer->enabled())
            box.add(view, object.transform().localToWorldMatrix(), localBounds(*renderer));
    for (int i = 0; i < object.childCount(); ++i) addRenderers(box, view, object.childObject(i));
}
}  // namespace

ScreenBox ScreenBox::of(const ScreenView& view, const platform::SceneObject& root) {
    ScreenBox box;
    addRenderers(box, view, root);
    return box;
}

bool ScreenBox::overlaps(const ScreenBox& other) const {
    // The comparisons are strict, so boxes that merely share an edge do not overlap. Depth is not
    // considered here; callers compare nearDepth themselves.
    return !empty && !other.empty && min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
           other.min.y < max.y;
}

bool ScreenBox::overlaps(const platform::UIRect& rect) const {
    return !empty && rect.width > 0.0f && rect.height > 0.0f && min.x < rect.x + rect.width && rect.x < max.x &&
           min.y < rect.y + rect.height && rect.y < max.y;
}

ScreenBox ScreenBox::grown(float pixels) const {
    ScreenBox box = *this;
    // An empty box must stay empty, since growing its zeros would suggest an area at the origin.
    // Otherwise 100..200 grown by 10 becomes 90..210.
    if (!box.empty) {
        box.min -= glm::vec2(pixels);
        box.max += glm::vec2(pixels);
    }
    return box;
}
