#include "gas/seiten/unterbrechung/cunterbrkopf_widget.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/seiten/unterbrechung/cunterbritem_widget.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include "foundation/gui/covmisc.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_unterbrkopf", text); }

}  // namespace

CUnterbrkopf_widget::CUnterbrkopf_widget(QWidget* parent, const char* name, Qt::WindowFlags fl) : QWidget(parent, fl)
{
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ui_unterbrkopf"));
    setWindowTitle(tr_form("ui_unterbrkopf"));
    resize(1136, 70);
    setMinimumSize(785, 70);
    // Never lower than its captions.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->addItem(new QSpacerItem(24, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 2, 1);
    auto* line5 = new QFrame(this);
    line5->setObjectName(QStringLiteral("line5"));
    line5->setFrameShape(QFrame::VLine);
    line5->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line5, 0, 1, 2, 1);
    int spalte = 2;
    auto beschriftung = [&](QLabel*& l, const char* objekt, const char* text, int breite) {
        l = new QLabel(tr_form(text), this);
        l->setObjectName(QLatin1String(objekt));
        l->setWordWrap(false);
        // The widths are minimums: a caption never gets cut.
        if (breite > 0) l->setMinimumWidth(breite);
        l->setMinimumHeight(l->fontMetrics().size(0, l->text()).height() + 3);
        grid->addWidget(l, 0, spalte++, 2, 1);
    };
    beschriftung(nrtextLabel, "nrtextLabel", "Nr.", 20);
    beschriftung(vdnreltextLabel, "vdnreltextLabel", "relev.", 30);
    beschriftung(begintextLabel, "begintextLabel", "<html><head/><body><p>Beginn</p></body></html>", 145);
    beschriftung(endtextLabel, "endtextLabel", "<html><head/><body><p>Ende</p></body></html>", 145);
    beschriftung(vudauertextLabel, "vudauertextLabel", "Unterbr.-\nDauer\n[h:mm]", 55);
    vudauertextLabel->setMinimumHeight(45);
    beschriftung(untnktextLabel, "untnktextLabel", "Unterbr.\nLV", 50);
    beschriftung(untrSrLVLabel, "untrSrLVLabel", "Vertragl.\nLeistung\nvon LV\n[kWh/h]", 70);
    beschriftung(untrSrNBLabel, "untrSrNBLabel", "Vertragl.\nLeistung\nan NB\n[kWh/h]", 70);
    beschriftung(kgtextLabel, "kgtextLabel", "KG 1/2", 40);
    beschriftung(fCodeLabel, "fCodeLabel", "ETSO/EIC-Code", 0);
    beschriftung(LFremdverursacht, "LFremdverursacht", "Fremd-\nverursacht", 0);
    beschriftung(LKommentar, "LKommentar", "Kommentar", 0);
    grid->addItem(new QSpacerItem(138, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, spalte);

    if (ist_oesterreich_variante()) {
        untrSrLVLabel->hide();
        untrSrNBLabel->hide();
        fCodeLabel->hide();
        kgtextLabel->setText(tr("Netz-\nebene"));
        if (gib_ovmisc_kundenversion() == 24) {
            LKommentar->setText(tr("Bezeichnung"));
            LFremdverursacht->hide();
        }
    } else {
        LFremdverursacht->hide();
    }
}

void CUnterbrkopf_widget::richte_aus(CUnterbritem_widget* zeile)
{
    if (!zeile) return;
    const std::pair<QLabel*, QWidget*> spalten[] = {
        {nrtextLabel, zeile->fnrtextLabel},         {vdnreltextLabel, zeile->frelevantCheck},
        {begintextLabel, zeile->fbeginDatumEdit2},  {endtextLabel, zeile->fendeDatumEdit2},
        {vudauertextLabel, zeile->fvudauer_anz},    {untnktextLabel, zeile->funtrLVlineEdit},
        {untrSrLVLabel, zeile->funtrSrLVLineEdit},  {untrSrNBLabel, zeile->funtrSrNBLineEdit},
        {kgtextLabel, zeile->fKGcomboBox},
    };
    for (const auto& [titel, feld] : spalten) {
        // Line edits take any width; the other fields need their text's.
        const QSize feldbreite = qobject_cast<QLineEdit*>(feld) ? feld->minimumSizeHint() : feld->sizeHint();
        const int breite = qMax(titel->minimumSizeHint().width(), feldbreite.width());
        titel->setMinimumWidth(breite);
        feld->setMinimumWidth(breite);
    }
}

void CUnterbrkopf_widget::setze_unterbrechung(CGasVersorgungsstufen* aunterbrechung)
{
    if (aunterbrechung) setze_unterbrechung(aunterbrechung->gib_stoerung());
}

void CUnterbrkopf_widget::setze_unterbrechung(CGasStoerung* astoerung)
{
    if (!astoerung || ist_oesterreich_variante()) return;
    if (astoerung->ist_druckstufe_0() || astoerung->ist_druckstufe_1())
        for (QLabel* l : {kgtextLabel, untrSrLVLabel, untrSrNBLabel, fCodeLabel}) l->hide();
}
