/*
 * Shows the extent of a fault's supply interruptions and asks whether its processing may be
 * closed. The form part builds the widgets and their texts; zeige_vu_umfang then hides one of the
 * two group boxes and, if there are relevant interruptions, fills in the figures and marks those
 * above the configured test limits in red. The two buttons end the dialog with result 1 or 0. The
 * fault has to be shown before the dialog runs, because until then the value labels carry
 * placeholder texts.
 */
#include "zevav/entry/reports/cabschlussbericht_murvask_widget.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QString tr_form(const char* text) { return QCoreApplication::translate("Abschlussbericht_murvask", text); }

}  // namespace

// Widgets and layouts hang on the dialog, which deletes them through Qt's parent tree. Both group
// boxes are built each time; zeige_vu_umfang decides later which one stays visible. retranslateUi
// comes last because it writes through the member pointers set here.
void CAbschlussberichtMurvaskForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("Abschlussbericht_murvask"));
    vboxLayout = new QVBoxLayout(dialog);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(11, 11, 11, 11);

    gBkeineVU = new QGroupBox(dialog);
    gBkeineVU->setObjectName(QStringLiteral("gBkeineVU"));
    auto* keine = new QVBoxLayout(gBkeineVU);
    fkeineVU = beschriftung(gBkeineVU, "fkeineVU");
    keine->addWidget(fkeineVU);
    vboxLayout->addWidget(gBkeineVU);

    gBmitVU = new QGroupBox(dialog);
    gBmitVU->setObjectName(QStringLiteral("gBmitVU"));
    gridLayout = new QGridLayout(gBmitVU);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(12);
    netzentgelt = beschriftung(gBmitVU, "netzentgelt");
    fnetzentgelt = beschriftung(gBmitVU, "fnetzentgelt");
    trafoanzahl = beschriftung(gBmitVU, "trafoanzahl");
    fanzahlONS = beschriftung(gBmitVU, "fanzahlONS");
    fanzahlLVT = beschriftung(gBmitVU, "fanzahlLVT");
    fanzahlWV = beschriftung(gBmitVU, "fanzahlWV");
    VUdauer = beschriftung(gBmitVU, "VUdauer");
    fdauerONS = beschriftung(gBmitVU, "fdauerONS");
    fdauerLVT = beschriftung(gBmitVU, "fdauerLVT");
    fdauerWV = beschriftung(gBmitVU, "fdauerWV");
    gridLayout->addWidget(netzentgelt, 0, 0);
    // The loss value spans columns 1 and 2, while the two rows below place one value per group in
    // columns 1 to 3.
    gridLayout->addWidget(fnetzentgelt, 0, 1, 1, 2);
    gridLayout->addWidget(trafoanzahl, 1, 0);
    gridLayout->addWidget(fanzahlONS, 1, 1);
    gridLayout->addWidget(fanzahlLVT, 1, 2);
    gridLayout->addWidget(fanzahlWV, 1, 3);
    gridLayout->addWidget(VUdauer, 2, 0);
    gridLayout->addWidget(fdauerONS, 2, 1);
    gridLayout->addWidget(fdauerLVT, 2, 2);
    gridLayout->addWidget(fdauerWV, 2, 3);
    vboxLayout->addWidget(gBmitVU);

    auto* knoepfe = new QHBoxLayout();
    fpBOK = new QPushButton(dialog);
    fpBOK->setObjectName(QStringLiteral("fpBOK"));
    fpBFALSCH = new QPushButton(dialog);
    fpBFALSCH->setObjectName(QStringLiteral("fpBFALSCH"));
    knoepfe->addWidget(fpBOK);
    knoepfe->addStretch();
    knoepfe->addWidget(fpBFALSCH);
    vboxLayout->addLayout(knoepfe);

    retranslateUi(dialog);
}

void CAbschlussberichtMurvaskForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_form("Übersicht VU-Umfang"));
    gBkeineVU->setTitle(tr_form("Bearbeitung abschließen ?"));
    fkeineVU->setText(tr_form("Es sind keine FNN-relevanten VU enthalten."));
    gBmitVU->setTitle(tr_form("Bearbeitung abschließen ?"));
    netzentgelt->setText(tr_form("Netzentgeltverluste [€]"));
    // The value labels start with their own object names as text. zeige_vu_umfang replaces or
    // blanks them, or hides the box that holds them.
    fnetzentgelt->setText(QStringLiteral("fnetzentgelt"));
    trafoanzahl->setText(tr_form("Trafoanzahl"));
    fanzahlONS->setText(QStringLiteral("fanzahlONS"));
    fanzahlLVT->setText(QStringLiteral("fanzahlLVT"));
    fanzahlWV->setText(QStringLiteral("fanzahlWV"));
    VUdauer->setText(tr_form("VU-Dauer [h:mm]"));
    fdauerONS->setText(QStringLiteral("fdauerONS"));
    fdauerLVT->setText(QStringLiteral("fdauerLVT"));
    fdauerWV->setText(QStringLiteral("fdauerWV"));
    fpBOK->setText(tr_form("Eingaben Korrekt!"));
    fpBOK->setToolTip(tr_form("Beenden und Setzen von \"Bearbeitung abgschlossen\""));
    fpBFALSCH->setText(tr_form("Eingaben noch fehlerhaft!"));
    fpBFALSCH->setToolTip(tr_form("Beenden und KEIN Setzen von \"Bearbeitung abgschlossen\""));
}

CAbschlussbericht_murvask_widget::CAbschlussbericht_murvask_widget(QWidget* eltern, Qt::WindowFlags flags)
    : QDialog(eltern, flags)
{
    setupUi(this);
    // The dialog is deleted on closing, so it must be created on the heap, and the caller may use
    // the result but not the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(fpBOK, &QPushButton::clicked, this, &CAbschlussbericht_murvask_widget::ok_slot);
    connect(fpBFALSCH, &QPushButton::clicked, this, &CAbschlussbericht_murvask_widget::falsch_slot);
}

unsigned CAbschlussbericht_murvask_widget::gib_pruefgrenze_1() { return gib_uint_einstellung("/Orvesta/Pruefgrenze/int_1"); }
unsigned CAbschlussbericht_murvask_widget::gib_pruefgrenze_2() { return gib_uint_einstellung("/Orvesta/Pruefgrenze/int_2"); }
unsigned CAbschlussbericht_murvask_widget::gib_pruefgrenze_3() { return gib_uint_einstellung("/Orvesta/Pruefgrenze/int_3"); }

void CAbschlussbericht_murvask_widget::ok_slot() { done(1); }

void CAbschlussbericht_murvask_widget::falsch_slot() { done(0); }

// Suited to one call per dialog: neither the hidden box nor a red palette is taken back, so a
// second fault would inherit the marks of the first.
void CAbschlussbericht_murvask_widget::zeige_vu_umfang(CStoerung& stoerung)
{
    fstoerung = &stoerung;
    // Without a relevant interruption just the notice box remains, and the figures are not
    // computed at all.
    if (!stoerung.hat_vdnrelevante_vu(stoerung.gib_versorgungsstufen())) {
        gBmitVU->hide();
        return;
    }
    gBkeineVU->hide();
    // A copy of the dialog's palette in which the text colour of the active colour group alone is
    // red; labels without a warning keep the palette they have.
    QPalette rot = palette();
    rot.setColor(QPalette::Active, QPalette::WindowText, Qt::red);
    const auto markiere = [&rot](QLabel* label, bool warnung) {
        if (warnung) label->setPalette(rot);
    };

    const bool ns = stoerung.gib_spannungsebene() == 0;
    const double verluste = stoerung.gib_netzentgeltverlust();
    int anzahl_ons, anzahl_lvt;
    // The two counts trade columns for a fault of voltage level 0 under customer version 2, where
    // the row caption changes to "LV-Anzahl" as well. In the other cases selector 1 feeds the
    // first column and selector 2 the second.
    if (!ns || gib_kundenversion() != 2) {
        anzahl_ons = stoerung.zaehle_vdnrelevante_stufen(1);
        anzahl_lvt = stoerung.zaehle_vdnrelevante_stufen(2);
    } else {
        trafoanzahl->setText(tr_form("LV-Anzahl"));
        anzahl_ons = stoerung.zaehle_vdnrelevante_stufen(2);
        anzahl_lvt = stoerung.zaehle_vdnrelevante_stufen(1);
    }
    const int anzahl_wv = stoerung.zaehle_vdnrelevante_stufen(3);
    const unsigned dauer_ons = stoerung.gib_vu_gesamtdauer(0, 1);
    const unsigned dauer_lvt = stoerung.gib_vu_gesamtdauer(0, ns ? 1 : 2);
    const unsigned dauer_wv = stoerung.gib_dauer_vutyp_2(0);

    // The cast drops the cents for both the display and the test. A loss of 1234.90 shows as 1234
    // and stays unmarked with a limit of 1234, since the limit itself is still allowed.
    const long long euro = static_cast<long long>(verluste);
    markiere(fnetzentgelt, gib_pruefgrenze_1() < static_cast<unsigned>(euro));
    fnetzentgelt->setText(QString::number(euro));

    unsigned teiler = 3600;
    // Writes count and duration of one group, or blanks both when the count is 0, so that no group
    // name stands without a figure. The duration is tested in whole units: with a teiler of 3600,
    // 7199 seconds give 1 and pass a limit of 1, while 7200 give 2 and turn red.
    const auto zeige_gruppe = [&](QLabel* anzahl_label, QLabel* dauer_label, int anzahl, unsigned dauer,
                                  const QString& muster) {
        if (anzahl == 0) {
            anzahl_label->setText(QString());
            dauer_label->setText(QString());
            return;
        }
        markiere(anzahl_label, gib_pruefgrenze_3() < static_cast<unsigned>(anzahl));
        anzahl_label->setText(muster.arg(anzahl));
        markiere(dauer_label, gib_pruefgrenze_2() < dauer / teiler);
        dauer_label->setText(muster.arg(QString(formatiere_dauer_hhmm(dauer, false))));
    };
    zeige_gruppe(fanzahlONS, fdauerONS, anzahl_ons, dauer_ons, QStringLiteral("%1 (Ortsnetztransf.)"));
    // The voltage level changes the wording: a count of 5 reads "5 (Letztverbraucher)" at level 0
    // and "5 (LV-Transf.)" at the others. The same pattern serves the duration.
    const QString lvt = ns ? QStringLiteral("%1 (Letztverbraucher)") : QStringLiteral("%1 (LV-Transf.)");
    if (anzahl_lvt != 0) {
        markiere(fanzahlLVT, gib_pruefgrenze_3() < static_cast<unsigned>(anzahl_lvt));
        fanzahlLVT->setText(lvt.arg(anzahl_lvt));
        if (gib_ovmisc_kundenversion() != 2) teiler = 86400;
        markiere(fdauerLVT, gib_pruefgrenze_2() < dauer_lvt / teiler);
        fdauerLVT->setText(lvt.arg(QString(formatiere_dauer_hhmm(dauer_lvt, false))));
    } else {
        fanzahlLVT->setText(QString());
        fdauerLVT->setText(QString());
    }
    zeige_gruppe(fanzahlWV, fdauerWV, anzahl_wv, dauer_wv, QStringLiteral("%1 (Weiterverteiler)"));
}
