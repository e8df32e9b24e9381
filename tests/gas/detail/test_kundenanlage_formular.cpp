// The customer and technical installation pages hosted in the real gas
// fault form: the object tab by fault location, the pages made once under
// their names and filled with the record, the plant detail form inside the
// technical page, and no input link of theirs left in the record once the
// form has closed.
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"

#include "gas/anlagen/cgasdruckregelmess_widget.h"
#include "gas/anlagen/gas_anlagenseiten_registrierung.h"
#include "gas/detail/cgaskundenanlage_widget.h"
#include "gas/detail/cgastankstelle_widget.h"
#include "gas/detail/cgastechnanlage_widget.h"
#include "gas/detail/gas_kundenanlagen_registrierung.h"

#include "evaluations/cpopupauswahl.h"

#include <QGroupBox>

using orvesta::test::GasStoerungsformularTest;
using S = EGasStoerungsseite;

namespace {

// Needs two registrations: one for the customer and technical pages, one for the plant detail
// forms that the technical page takes in.
class KundenanlageImFormular : public GasStoerungsformularTest {
protected:
    // The base class goes first, and both registrations are done before a test constructs its
    // form, which looks its pages up.
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        orvesta::test::lies_gas_kataloge();
        registriere_gas_kunden_und_technikseiten();
        registriere_gas_anlagenseiten();
    }
    // Replaces each plant detail factory with an empty function, since registrations would
    // otherwise carry over into the next test. The loop relies on the enum running without gaps
    // from 0 up to anzahl, so a new kind has to be placed before anzahl to be covered. The base
    // class is torn down last, the reverse of SetUp.
    void TearDown() override
    {
        for (int i = 0; i < static_cast<int>(EGasAnlagendetail::anzahl); ++i)
            registriere_gas_anlagendetail(static_cast<EGasAnlagendetail>(i), FGasAnlagendetail());
        GasStoerungsformularTest::TearDown();
    }
};

TEST_F(KundenanlageImFormular, DerStoerortBringtSeineObjektseite)
{
    struct SFall {
        const char* ort;
        const char* tab;
        const char* name;
    };
    // Two locations lead to each page. Within the technical page they differ again: 21 brings the
    // pressure regulation form, 61 the filling station.
    const SFall faelle[] = {{"4", "Kundenanlage", "Kundenanlage"},
                            {"5", "Kundenanlage", "Kundenanlage"},
                            {"21", "Gastechn. Anlage", "GTA"},
                            {"61", "Gastechn. Anlage", "GTA"}};
    for (const SFall& f : faelle) {
        CGasStoerung* s = stoerung(netz(2023));
        s->setze_string(e_gs_s_ua, CQString("11"));
        s->setze_string(e_gs_s_stoerort, CQString(f.ort));
        s->setze_string(e_gs_s_uav, CQString("H"));
        {
            // Lives in a block of its own so that the form and its pages are destroyed before the
            // links in the record are counted below.
            CGasStoerungErfassungWidget form(nullptr, CQString("CStoerungsfenster"));
            form.setze_stoerung(s, false);
            EXPECT_FALSE(CGasStoerung::ist_schreibschalter()) << "the form turns the switch off after filling";
            const int index = tabs(form).indexOf(QString::fromUtf8(f.tab));
            // indexOf gives -1 when the tab does not exist; stopping here keeps that value from
            // reaching widget() and the lines after it.
            ASSERT_GE(index, 0) << f.ort;
            QWidget* w = form.ftabWidget->widget(index);
            EXPECT_EQ(w->objectName(), QString::fromLatin1(f.name)) << f.ort;
            // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
            // page's grandparent. The condition guards against a page without a parent.
            EXPECT_EQ(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr, form.ftabWidget);
            // The cast doubles as the branch: it is null for the technical page, which is then
            // cast in the else part.
            if (auto* kunde = dynamic_cast<CGasKundenanlage_widget*>(w)) {
                EXPECT_EQ(kunde->gib_stoerung(), s);
                EXPECT_EQ(kunde->fGasartAuswahl->gib_text(), "H");
                EXPECT_EQ(s->gib_eingabe(e_gs_s_uav), kunde->fGasartAuswahl->gib_eingabeinterface());
            } else {
                auto* gta = dynamic_cast<CGastechnAnlage_widget*>(w);
                ASSERT_NE(gta, nullptr) << f.ort;
                EXPECT_EQ(gta->gib_stoerung(), s);
                // Of the two technical locations only "21" begins with a 2, so the first character
                // is enough to tell them apart here.
                if (f.ort[0] == '2') {
                    auto* druck = dynamic_cast<CGasDruckregelMess_widget*>(
                        gta->gib_anlagendetail(EGasAnlagendetail::druckregel));
                    ASSERT_NE(druck, nullptr);
                    EXPECT_EQ(druck->gib_stoerung(), s);
                    EXPECT_EQ(druck->parentWidget(), gta->fplatzhaltergB);
                } else {
                    ASSERT_NE(gta->gib_tankstelle(), nullptr);
                    EXPECT_FALSE(gta->gib_tankstelle()->isHidden());
                }
                EXPECT_NE(s->gib_eingabe(e_gs_s_eursache), nullptr);
            }
            // Both object pages exist once; only one is a tab.
            EXPECT_EQ(form.findChildren<CGasKundenanlage_widget*>().size(), 1);
            // findChildren searches the whole tree below the form, so a second copy would be found
            // even if it were not a tab.
            EXPECT_EQ(form.findChildren<CGastechnAnlage_widget*>().size(), 1);
            EXPECT_EQ(tabs(form).count(QStringLiteral("Kundenanlage")) + tabs(form).count(QStringLiteral("Gastechn. Anlage")),
                      1);
            // Compares as std::string because == on two char pointers would compare addresses and
            // not the text. The picture is taken for this one location only.
            if (f.ort == std::string("61")) {
                form.resize(form.sizeHint().expandedTo(QSize(1000, 700)));
                form.ftabWidget->setCurrentIndex(index);
                EXPECT_TRUE(form.grab().save(artefakt("gas_stoerungsformular_technanlage.png")));
            }
        }
        // The closed form leaves no link of its pages' pick lists behind.
        EXPECT_TRUE(s->gib_eingaben().empty()) << f.ort << ": " << s->gib_eingaben().size();
        // Done once the form is gone, as it held the record until then. Records and networks are
        // both cleared, so the next location starts from an empty stock.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
    }
}

}  // namespace
