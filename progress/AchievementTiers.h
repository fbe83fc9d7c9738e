#pragma once
// The 21 achievement tiers, one line each, so the flag, its stored key and its
// play-services identifier can never drift apart. Columns: the constant holding the
// stored key, the flag field, the stored key itself, the identifier's setting name.
// Bronze, silver and gold carry the key suffixes "", "2" and "3"; the identifiers call
// silver "sliver" — both are fixed by existing saves and the play-services console.
#define RUSHLANE_ACHIEVEMENT_TIERS(X)                                                                         \
    X(No_Brake_Bronze, no_Brake_Bronze, "No Brake - Bronze", achievement_no_brake__bronze)                    \
    X(No_Brake_Bronze2, no_Brake_Bronze2, "No Brake - Bronze2", achievement_no_brake__sliver)                 \
    X(No_Brake_Bronze3, no_Brake_Bronze3, "No Brake - Bronze3", achievement_no_brake__gold)                   \
    X(Around_the_World_Bronze, around_the_World_Bronze, "Around the World - Bronze",                          \
      achievement_around_the_world__bronze)                                                                   \
    X(Around_the_World_Bronze2, around_the_World_Bronze2, "Around the World - Bronze2",                       \
      achievement_around_the_world__sliver)                                                                   \
    X(Around_the_World_Bronze3, around_the_World_Bronze3, "Around the World - Bronze3",                       \
      achievement_around_the_world__gold)                                                                     \
    X(The_Champion_Bronze, the_Champion_Bronze, "The Champion - Bronze", achievement_the_champion__bronze)    \
    X(The_Champion_Bronze2, the_Champion_Bronze2, "The Champion - Bronze2", achievement_the_champion__sliver) \
    X(The_Champion_Bronze3, the_Champion_Bronze3, "The Champion - Bronze3", achievement_the_champion__gold)   \
    X(On_Fire_Bronze, on_Fire_Bronze, "On Fire - Bronze", achievement_on_fire__bronze)                        \
    X(On_Fire_Bronze2, on_Fire_Bronze2, "On Fire - Bronze2", achievement_on_fire__sliver)                     \
    X(On_Fire_Bronze3, on_Fire_Bronze3, "On Fire - Bronze3", achievement_on_fire__gold)                       \
    X(Coffee_Break_Bronze, coffee_Break_Bronze, "Coffee Break - Bronze", achievement_coffee_break__bronze)    \
    X(Coffee_Break_Bronze2, coffee_Break_Bronze2, "Coffee Break - Bronze2", achievement_coffee_break__sliver) \
    X(Coffee_Break_Bronze3, coffee_Break_Bronze3, "Coffee Break - Bronze3", achievement_coffee_break__gold)   \
    X(Undeath_Bronze, undeath_Bronze, "Undeath - Bronze", achievement_undeath__bronze)                        \
    X(Undeath_Bronze2, undeath_Bronze2, "Undeath - Bronze2", achievement_undeath__sliver)                     \
    X(Undeath_Bronze3, undeath_Bronze3, "Undeath - Bronze3", achievement_undeath__gold)                       \
    X(Richie_Rich_Bronze, richie_Rich_Bronze, "Richie Rich - Bronze", achievement_richie_rich__bronze)        \
    X(Richie_Rich_Bronze2, richie_Rich_Bronze2, "Richie Rich - Bronze2", achievement_richie_rich__sliver)     \
    X(Richie_Rich_Bronze3, richie_Rich_Bronze3, "Richie Rich - Bronze3", achievement_richie_rich__gold)
