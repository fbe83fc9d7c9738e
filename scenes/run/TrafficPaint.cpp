#include "scenes/run/TrafficPaint.h"

#include <map>
#include <memory>
#include <string>

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "run/road/PoolW.h"

namespace {
// Copies are named after their template with "(Clone)" behind.
std::string TemplateName(const std::string& name) {
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        return name.substr(0, name.size() - clone.size());
    return name;
}
}  // namespace

void TrafficPaint::Update() {
    if (done_) return;
    done_ = true;
    enabled(false);
    PoolW* pool = PoolW::Instance.get();
    if (!pool || colors.empty()) return;

    // The pool holds its copies template by template, so the order of first appearance
    // is the templates' order.
    std::map<std::string, std::shared_ptr<Material>> paints;
    size_t next = 0;
    auto repaint = [&](CarAI* car) {
        if (!car) return;
        Transform* body = car->transform()->Find("Body");
        auto* renderer = body ? body->gameObject()->GetComponent<MeshRenderer>() : nullptr;
        if (!renderer) return;
        std::shared_ptr<Material> old = renderer->sharedMaterial();
        std::shared_ptr<Material>& paint = paints[TemplateName(car->gameObject()->name)];
        if (!paint) {
            if (next >= colors.size()) return;
            paint = old ? old->Clone() : Material::Create(colors[next]);
            paint->color(colors[next++]);
        }
        // Every part in the body's paint (a lorry's cab, say) takes the new one.
        for (MeshRenderer* r : car->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
            if (r->sharedMaterial() == old) r->sharedMaterial(paint);
    };
    for (const Ref<CarAI>& car : pool->caraiNoActive) repaint(car.get());
    for (const Ref<CarAI>& car : pool->caraiActive) repaint(car.get());
}
