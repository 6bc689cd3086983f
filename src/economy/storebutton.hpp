#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The store's four tabs: exactly one of the pages H1 to H4 is shown.
class storebutton : public platform::Behaviour {
    ARCWOOD_COMPONENT(storebutton);

    platform::ObjectRef H1;
    platform::ObjectRef H2;
    platform::ObjectRef H3;
    platform::ObjectRef H4;

    /// Opens on the first page.
    void begin() override;
    /// The weapons page, H1.
    void shiledAndSword();
    /// The potions page, H2.
    void potions();
    /// The clothes page, H3.
    void clouse();
    /// The jewelry page, H4.
    void juwry();

private:
    void showPage(int page);
};

}  // namespace arcwood
