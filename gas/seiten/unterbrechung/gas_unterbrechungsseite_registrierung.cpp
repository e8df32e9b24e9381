#include "gas/seiten/unterbrechung/gas_unterbrechungsseite_registrierung.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/forms/gas_seiten.h"
#include "gas/seiten/unterbrechung/cgasunterbrechcontainerwidget.h"
#include "gas/seiten/unterbrechung/cunterbr_widget.h"
#include "gas/model/cgasstoerung.h"

#include "foundation/gui/formularhilfen.h"

#include <QGridLayout>
#include <QWidget>

#include <memory>

namespace {

// The tab of the fault form: the head page in row 0 of "unterbrLayout",
// the container below it, and the list mode that fills both.
class CGasUnterbrechungsseite : public QWidget, public CGasStoerungsseite {
public:
    CGasUnterbrechungsseite(QWidget* eltern, CGasStoerungErfassungWidget* formular, CGasStoerung* stoerung)
        : QWidget(eltern)
    {
        setObjectName(QStringLiteral("unterbrWidget"));
        auto* layout = new QGridLayout(this);
        layout->setObjectName(QStringLiteral("unterbrLayout"));
        layout->setSpacing(1);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setRowStretch(0, 0);
        layout->setRowStretch(1, 1);
        const bool zeilen = false;
        fcontainer = new CGasUnterbrechContainerWidget(this, CQString("CGasUnterbrechContainerWidget"),
                                                       Qt::WindowFlags(), stoerung, &zeilen);
        fmodus = std::make_unique<CGasUnterbrechungModusStd>(layout, this, fcontainer);
        fmodus->setze_erfassungswidget(formular);
        fcontainer->setze_modus(fmodus.get());
        fformular = formular;
    }
    // The mode goes before the widgets it points to.
    ~CGasUnterbrechungsseite() override { fmodus.reset(); }

    QWidget* gib_widget() override { return this; }
    void fuelle(CGasStoerung* stoerung) override
    {
        fmodus->setze_stoerung(stoerung, nullptr, fformular);
        // Rows made anew must not be editable on a read-only fault.
        if (!fbearbeitbar || stoerung->ist_schreibgeschuetzt()) setze_eingaben_aktiv(this, false);
    }
    void setze_bearbeitbar(bool bearbeitbar) override
    {
        fbearbeitbar = bearbeitbar;
        setze_eingaben_aktiv(this, bearbeitbar);
        fcontainer->setze_schreibgeschuetzt(bearbeitbar);
    }
    void aktualisiere_summen() override
    {
        if (CUnterbr_widget* kopf = fmodus->gib_kopfseite()) kopf->aktualisiere_summen();
    }

private:
    CGasUnterbrechContainerWidget* fcontainer = nullptr;
    std::unique_ptr<CGasUnterbrechungModusStd> fmodus;
    CGasStoerungErfassungWidget* fformular = nullptr;
    bool fbearbeitbar = true;
};

}  // namespace

void registriere_gas_unterbrechungsseite()
{
    registriere_gas_stoerungsseite(EGasStoerungsseite::unterbrechungen,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                      CGasStoerung* stoerung) -> CGasStoerungsseite* {
                                       return new CGasUnterbrechungsseite(eltern, formular, stoerung);
                                   });
}
