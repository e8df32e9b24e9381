// What all six customer occurrence pages share: object name, delete on
// close, margins, and a null fault that logs at FATAL and changes nothing.
#include "zevav/entry/cstoerungseintritt_droenmel.h"
#include "zevav/entry/cstoerungseintritt_energiequessa.h"
#include "zevav/entry/cstoerungseintritt_murvask.h"
#include "zevav/entry/cstoerungseintritt_plondrek.h"
#include "zevav/entry/cstoerungseintritt_saltrevin.h"
#include "zevav/entry/cstoerungseintritt_trasvel.h"

#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/entry/kundeneintritt_testhilfe.h"

#include <QLayout>

#include <functional>

using namespace kundeneintritt_test;

namespace {

using KundeneintrittGemeinsam = KundeneintrittTest;

struct SSeite {
    const char* name;
    int zeile;
    std::function<CWidget*(QWidget*, const CQString&)> erzeuge;
    std::function<void(CWidget*, CStoerung*)> zeige;
    std::function<CStoerung*(CWidget*)> gezeigt;
};

template <class T>
SSeite seite(const char* name, int zeile)
{
    return {name, zeile, [](QWidget* e, const CQString& n) -> CWidget* { return new T(e, n); },
            [](CWidget* w, CStoerung* s) { static_cast<T*>(w)->setze_stoerung(s); },
            [](CWidget* w) { return static_cast<T*>(w)->gib_stoerung(); }};
}

TEST_F(KundeneintrittGemeinsam, OhneStoerungNurDieFatalZeile)
{
    const SSeite seiten[] = {
        seite<CStoerungseintritt_Saltrevin>("CStoerungseintritt_Saltrevin", 66),
        seite<CStoerungseintritt_Trasvel>("CStoerungseintritt_Trasvel", 53),
        seite<CStoerungseintritt_EnergieQuessa>("CStoerungseintritt_EnergieQuessa", 50),
        seite<CStoerungseintritt_DROENMEL>("CStoerungseintritt_DROENMEL", 58),
        seite<CStoerungseintritt_PLONDREK>("CStoerungseintritt_PLONDREK", 58),
        seite<CStoerungseintritt_Murvask>("CStoerungseintritt_Murvask", 55),
    };
    for (const SSeite& s : seiten) {
        SCOPED_TRACE(s.name);
        CWidget* w = s.erzeuge(&feltern, CQString(s.name));
        EXPECT_EQ(w->objectName(), QString::fromLatin1(s.name));
        EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
        ASSERT_NE(w->layout(), nullptr);
        EXPECT_EQ(w->layout()->contentsMargins(), QMargins(0, 0, 9, 9));

        CLogSammler log("kundeneintritt_test");
        s.zeige(w, nullptr);
        EXPECT_EQ(s.gezeigt(w), nullptr);
        ASSERT_EQ(log.zeilen().size(), 1u);
        EXPECT_EQ(log.zeilen()[0].first, 0);
        EXPECT_EQ(log.zeilen()[0].second,
                  std::string(s.name) + ":: astoerung == NULL \t\tline:" + std::to_string(s.zeile));

        // After a fault, null keeps the fault shown.
        CStoerung* st = fault(2);
        s.zeige(w, st);
        s.zeige(w, nullptr);
        EXPECT_EQ(s.gezeigt(w), st);
        EXPECT_EQ(log.zeilen().size(), 2u);
    }
}

}  // namespace
