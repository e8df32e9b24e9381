// A cause chosen on the customer-24 fault tab refreshes the new-job-order
// button of the job-order header in the same entry form.
#include "tests/zevav/entry/orders/auftrag_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/entry/customer24/chuvantostoerungimpl.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class HuvantoAuftragsknoepfe : public auftrag_test::AuftragTest {};

TEST_F(HuvantoAuftragsknoepfe, AnlassDesReitersSchaltetDenAuftragsknopf)
{
    registriere_auftragsseite();
    registriere_huvanto_mailseite();
    // A cause without category needs no cost assignment: a new job order
    // may be asked for.
    CStoerung* s = fault(2, "10");
    s->setze_netzbereich(CQString("Kabelschaden"));
    CStoerungserfassungWidgetImpl* f = form();
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    auto* container = f->findChild<CAuftragContainerWidget*>(QStringLiteral("CAuftragContainerWidget"));
    auto* reiter = f->findChild<CHUVANTOStoerungImpl*>(QStringLiteral("TabHUVANTO"));
    ASSERT_NE(container, nullptr);
    ASSERT_NE(reiter, nullptr);
    // The fault open for editing, as the form's write mode leaves its pages
    // (the form's own input switch is not part of this).
    container->setze_editierbar(true);
    reiter->setze_editierbar(true);
    QPushButton* neu = container->gib_header()->fneuerAuftragButton;
    ASSERT_TRUE(neu->isEnabledTo(container));

    // A category cause needs a cost assignment the fault lacks: the tab's
    // choice switches the header's button off at once.
    CPopupAuswahl* anlass = reiter->gib_form().fanlassAuswahl;
    anlass->gib_edit()->setText(QStringLiteral("G2"));
    reiter->auswahl_geandert_slot(anlass);
    ASSERT_TRUE(s->pruefe_anlass_kategorie());
    EXPECT_FALSE(neu->isEnabledTo(container));
    anlass->gib_edit()->setText(QStringLiteral("10"));
    reiter->auswahl_geandert_slot(anlass);
    EXPECT_TRUE(neu->isEnabledTo(container));
}

}  // namespace
