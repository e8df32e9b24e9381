// The designer part of the water measures page.
#include "wasser/forms/wassermassnahmen_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/ctextedit.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Grows in width but is capped at a height of 60, so the three text rows cannot push the rest of
// the page down.
CTextEdit* textfeld(QWidget* seite, const char* name)
{
    auto* t = new CTextEdit(seite);
    t->setObjectName(QString::fromLatin1(name));
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    t->setMaximumHeight(60);
    return t;
}

QLineEdit* zeile(QWidget* seite, const char* name)
{
    auto* z = new QLineEdit(seite);
    z->setObjectName(QString::fromLatin1(name));
    z->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    return z;
}

CDatumLineEdit2* datum(QWidget* seite, const char* name)
{
    auto* d = new CDatumLineEdit2(seite);
    d->setObjectName(QString::fromLatin1(name));
    d->setMinimumWidth(140);
    return d;
}

QPushButton* knopf(QWidget* seite, const char* name)
{
    auto* k = new QPushButton(seite);
    k->setObjectName(QString::fromLatin1(name));
    // At most 20 wide; the height follows the font.
    k->setMaximumWidth(20);
    return k;
}

}  // namespace

// Creates one row after another in gridLayout, which sits in row 0 of gridLayout_2 above a
// stretching spacer. The page must not have a layout yet, and retranslateUi relies on every label
// and button made here.
void ui_WasserMassnahmen::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_WasserMassnahmen"));
    seite->resize(817, 387);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    gridLayout_2 = new QGridLayout(seite);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    // A row "L" + name with its input "f" + name over the given columns.
    auto zeile_mit = [this, seite](QLabel*& l, auto& feld, auto neu, const char* name, int reihe, int spalten) {
        // The object names are derived from one word: "Firma" gives LFirma and fFirma. The member
        // is passed separately, so both must be kept in step by hand.
        const QByteArray n(name);
        l = erzeuge_sektor_label(seite, QByteArray("L" + n).constData(), false);
        // neu is one of the factory functions above. Its return type must fit the member passed as
        // feld, so textfeld goes with CTextEdit pointers and zeile with QLineEdit pointers.
        feld = neu(seite, QByteArray("f" + n).constData());
        gridLayout->addWidget(l, reihe, 0);
        gridLayout->addWidget(feld, reihe, 1, 1, spalten);
    };
    // A row of a label, a date, its take-over ("A") and its clear ("C")
    // button.
    auto datumszeile = [this, seite](QLabel*& l, CDatumLineEdit2*& d, QPushButton*& jetzt, QPushButton*& leeren,
                                     const char* name, int reihe) {
        // "Beseitigung" in row 4 gives LBeseitigung, fBeseitigung, ABeseitigung and CBeseitigung
        // in columns 0 to 3.
        const QByteArray n(name);
        l = erzeuge_sektor_label(seite, QByteArray("L" + n).constData(), false);
        gridLayout->addWidget(l, reihe, 0);
        d = datum(seite, QByteArray("f" + n).constData());
        gridLayout->addWidget(d, reihe, 1);
        jetzt = knopf(seite, QByteArray("A" + n).constData());
        gridLayout->addWidget(jetzt, reihe, 2);
        leeren = knopf(seite, QByteArray("C" + n).constData());
        gridLayout->addWidget(leeren, reihe, 3);
    };
    // The last two numbers are the row and the column span. A span of 4 covers columns 1 to 4, one
    // more than the date rows use.
    zeile_mit(LFeststellungen, fFeststellungen, textfeld, "Feststellungen", 0, 4);
    zeile_mit(LStoerungsbeseitigung, fStoerungsbeseitigung, textfeld, "Stoerungsbeseitigung", 1, 4);
    zeile_mit(LStoerungsbeseitigungZusatz, fStoerungsbeseitigungZusatz, textfeld, "StoerungsbeseitigungZusatz", 2, 4);
    zeile_mit(LCenterLeitung, fCenterLeitung, zeile, "CenterLeitung", 3, 4);
    datumszeile(LBeseitigung, fBeseitigung, ABeseitigung, CBeseitigung, "Beseitigung", 4);
    zeile_mit(LAuftragsnummer, fAuftragsnummer, zeile, "Auftragsnummer", 5, 4);
    zeile_mit(LFirma, fFirma, zeile, "Firma", 6, 4);
    datumszeile(LFremdvergabe, fFremdvergabe, AFremdvergabe, CFremdvergabe, "Fremdvergabe", 7);
    zeile_mit(LBestellschein, fBestellschein, zeile, "Bestellschein", 8, 4);
    // A span of 3 ends this field at column 3, in line with the clear buttons.
    zeile_mit(LKosten, fKosten, zeile, "Kosten", 9, 3);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    spacerUnten = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(spacerUnten, 1, 0);

    // Moves fFirma directly behind fCenterLeitung; the repair date, its buttons and the order
    // number, created between the two, now follow after fFirma.
    QWidget::setTabOrder(fCenterLeitung, fFirma);
    retranslateUi(seite);
}

// Needs the widgets from setupUi. It replaces only texts and tooltips, so entered values survive a
// repeated call.
void ui_WasserMassnahmen::retranslateUi(QWidget*)
{
    // Qt reads the source texts as UTF-8, so this file must stay in that encoding for the umlauts
    // and the euro sign to show and to match their translations.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_WasserMassnahmen", text); };
    LFeststellungen->setText(tr("Feststellungen"));
    LStoerungsbeseitigung->setText(tr("Störungsbeseitigung"));
    LStoerungsbeseitigungZusatz->setText(tr("Störungsbeseitigung Zusatz"));
    LCenterLeitung->setText(tr("Name Center Leitung"));
    LBeseitigung->setText(tr("Termin Beseitigung"));
    LAuftragsnummer->setText(tr("Auftragsnummer"));
    LFirma->setText(tr("Firma"));
    LFremdvergabe->setText(tr("Termin für Fremdvergabe"));
    LBestellschein->setText(tr("Bestellschein Firma"));
    LKosten->setText(tr("Schätzkosten [€]"));
    // Both date rows share the same caption and tooltip; the tooltip carries the full meaning, as
    // the buttons are at most 20 wide.
    for (QPushButton* k : {ABeseitigung, AFremdvergabe}) {
        k->setText(tr("aZ"));
        k->setToolTip(tr("Aktuelle Zeit übernehmen"));
    }
    for (QPushButton* k : {CBeseitigung, CFremdvergabe}) {
        k->setText(tr("C"));
        k->setToolTip(tr("Zeit löschen"));
    }
}
