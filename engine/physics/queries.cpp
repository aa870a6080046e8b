// Ray queries, and presses that reach the first collider under the pointer.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/component_calls.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/proxies.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace engine {

namespace {
// Layer filtering happens for each reported hit, so a collider outside the mask does not hide one
// behind it. collider_of turns the Bullet object and child index into the engine's proxy.
class NearestHit : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestHit(int mask) : mask_(mask) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    // For a compound shape Bullet puts the child's index in m_triangleIndex. With -1, collider_of
    // can still name a static collider or a body's only one.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* c = collider_of(r.m_collisionObject, child);
    // Returning the unchanged fraction leaves the ray unclipped, so Bullet keeps testing what lies
    // beyond the rejected collider.
    if (!c || !layer_in_mask(c->collider->object().layer(), mask_)) return m_closestHitFraction;
    if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = c;
    // A normal in the object's frame needs only the rotation; its position must not enter.
    normal = normal_in_world
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  ColliderProxy* hit = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  int mask_;
};

// Far enough for any scene, short enough to keep single-precision hit points meaningful.
constexpr float kMaxRayLength = 1e5f;
}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float max_distance, int layer_mask) {
  settle();
  const float dir_length = glm::length(direction);
  // Written as a negation so that a NaN max_distance is rejected too; infinity passes and is cut
  // to kMaxRayLength below.
  if (!std::isfinite(dir_length) || dir_length < 1e-8f || !(max_distance > 0.0f)) return {};
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return {};
  const float length = std::min(max_distance, kMaxRayLength);
  const btVector3 from = to_bt(origin);
  // Dividing by dir_length makes max_distance count world units: direction (0, 0, 2) with a
  // maximum of 10 ends 10 units away, not 20.
  const btVector3 to = to_bt(origin + direction / dir_length * length);
  NearestHit result(layer_mask);
  bullet_->world.rayTest(from, to, result);
  if (!result.hit) return {};
  RaycastHit hit;
  hit.point = to_glm(from.lerp(to, result.m_closestHitFraction));
  // A zero normal cannot be normalized without dividing by zero, so it is reported as zero.
  hit.normal = result.normal.fuzzyZero() ? Vec3(0.0f) : to_glm(result.normal.normalized());
  // The fraction is of the shortened ray: 0.25 of a length of 40 gives 10.
  hit.distance = result.m_closestHitFraction * length;
  hit.collider = result.hit->collider;
  hit.rigidbody = result.hit->body ? result.hit->body->rigidbody : nullptr;
  return hit;
}

void PhysicsWorld::press() {
  const InputSystem* input = engine_.find_service<InputSystem>();
  if (!input || !input->pointer_down()) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Ray ray = camera->screen_point_to_ray(input->pointer_position());
  // far_clip limits the distance along the ray, so towards the screen's edges it reaches less
  // depth than at the centre.
  const std::optional<RaycastHit> hit = raycast(ray.origin, ray.direction, camera->far_clip);
  if (!hit || !hit->collider) return;
  call_components(Ref<Object>(&hit->collider->object()), [](Component& c) { c.on_mouse_down(); });
}

std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                  int layer_mask) {
  return PhysicsWorld::current().raycast(origin, direction, max_distance, layer_mask);
}

}  // namespace engine
