// Finding components by type: FindObjectsOfType keeps up with objects and components as
// they come and go, and typed lookups convert to every base, including a second one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {
class Part : public Behaviour {
public:
    explicit Part(std::string label = "") : label(std::move(label)) {}
    std::string label;
};
class Wheel : public Part {
public:
    using Part::Part;
};

// A second base that does not start the object: converting to it moves the pointer.
class Tagged {
public:
    virtual ~Tagged() = default;
    int mark = 7;
};
class TaggedPart : public Part, public Tagged {
public:
    using Part::Part;
};

std::vector<std::string> Labels(const std::vector<Part*>& parts) {
    std::vector<std::string> out;
    for (const Part* p : parts) out.push_back(p->label);
    return out;
}

class ComponentLookupTest : public EngineTest {
protected:
    // Three objects in creation order, a Wheel added to the first one after the others.
    void Build() {
        first = GameObject::Create("first");
        first->AddComponent<Part>("a");
        second = GameObject::Create("second");
        second->AddComponent<Wheel>("b");
        third = GameObject::Create("third");
        third->AddComponent<Part>("c");
        first->AddComponent<Wheel>("a2");
    }
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* third = nullptr;
};

// The same answers whether the type was first asked for before or after the objects
// were made.
TEST_F(ComponentLookupTest, FindsInObjectOrderThenComponentOrderWhenAskedBeforeOrAfter) {
    const std::vector<std::string> expected{"a", "a2", "b", "c"};
    Build();
    EXPECT_EQ(Labels(FindObjectsOfType<Part>()), expected);

    Engine::Get().Reset();
    EXPECT_TRUE(FindObjectsOfType<Part>().empty());   // nothing is left over from before
    Build();
    EXPECT_EQ(Labels(FindObjectsOfType<Part>()), expected);
    ASSERT_EQ(FindObjectsOfType<Wheel>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Wheel>()[0]->label, "a2");
    EXPECT_EQ(FindObjectOfType<Wheel>(), first->GetComponents<Wheel>()[0]);
}

TEST_F(ComponentLookupTest, SkipsInactiveUnlessAskedAndDestroyedAtOnce) {
    Build();
    second->SetActive(false);
    EXPECT_EQ(Labels(FindObjectsOfType<Part>()), (std::vector<std::string>{"a", "a2", "c"}));
    EXPECT_EQ(Labels(FindObjectsOfType<Part>(true)), (std::vector<std::string>{"a", "a2", "b", "c"}));

    Destroy(first->GetComponents<Wheel>()[0]);
    Destroy(third);
    driver.Step();   // the destroys happen at the end of the frame
    EXPECT_EQ(Labels(FindObjectsOfType<Part>(true)), (std::vector<std::string>{"a", "b"}));
    // A child made later still comes after the older objects.
    auto* late = GameObject::Create("late");
    late->transform()->SetParent(first->transform());
    late->AddComponent<Part>("late");
    first->AddComponent<Part>("a3");
    EXPECT_EQ(Labels(FindObjectsOfType<Part>(true)), (std::vector<std::string>{"a", "a3", "b", "late"}));
}

TEST_F(ComponentLookupTest, ConvertsToASecondBaseAndRemembersMisses) {
    auto* go = GameObject::Create("go");
    go->AddComponent<Part>("plain");
    auto* both = go->AddComponent<TaggedPart>("both");
    for (int i = 0; i < 2; ++i) {   // the second time from what the first one learnt
        Tagged* tagged = go->GetComponent<Tagged>();
        ASSERT_EQ(tagged, static_cast<Tagged*>(both));
        EXPECT_EQ(tagged->mark, 7);
        EXPECT_EQ(go->GetComponents<Part>().size(), 2u);
        EXPECT_EQ(go->GetComponent<Wheel>(), nullptr);
        ASSERT_EQ(FindObjectsOfType<Tagged>().size(), 1u);
        EXPECT_EQ(FindObjectsOfType<Tagged>()[0], tagged);
    }
}
}  // namespace
