// The designer part of the water measures page.
#include "wasser/forms/wassermassnahmen_form.h"

#include "sektor/sektor_formularhilfen.h"

#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/ctextedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace {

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

    auto zeile_mit = [this](QLabel* l, QWidget* w, int reihe, int spalten) {
        gridLayout->addWidget(l, reihe, 0);
        gridLayout->addWidget(w, reihe, 1, 1, spalten);
    };
    LFeststellungen = erzeuge_sektor_label(seite, "LFeststellungen", false);
    fFeststellungen = textfeld(seite, "fFeststellungen");
    zeile_mit(LFeststellungen, fFeststellungen, 0, 4);
    LStoerungsbeseitigung = erzeuge_sektor_label(seite, "LStoerungsbeseitigung", false);
    fStoerungsbeseitigung = textfeld(seite, "fStoerungsbeseitigung");
    zeile_mit(LStoerungsbeseitigung, fStoerungsbeseitigung, 1, 4);
    LStoerungsbeseitigungZusatz = erzeuge_sektor_label(seite, "LStoerungsbeseitigungZusatz", false);
    fStoerungsbeseitigungZusatz = textfeld(seite, "fStoerungsbeseitigungZusatz");
    zeile_mit(LStoerungsbeseitigungZusatz, fStoerungsbeseitigungZusatz, 2, 4);
    LCenterLeitung = erzeuge_sektor_label(seite, "LCenterLeitung", false);
    fCenterLeitung = zeile(seite, "fCenterLeitung");
    zeile_mit(LCenterLeitung, fCenterLeitung, 3, 4);
    LBeseitigung = erzeuge_sektor_label(seite, "LBeseitigung", false);
    gridLayout->addWidget(LBeseitigung, 4, 0);
    fBeseitigung = datum(seite, "fBeseitigung");
    gridLayout->addWidget(fBeseitigung, 4, 1);
    ABeseitigung = knopf(seite, "ABeseitigung");
    gridLayout->addWidget(ABeseitigung, 4, 2);
    CBeseitigung = knopf(seite, "CBeseitigung");
    gridLayout->addWidget(CBeseitigung, 4, 3);
    LAuftragsnummer = erzeuge_sektor_label(seite, "LAuftragsnummer", false);
    fAuftragsnummer = zeile(seite, "fAuftragsnummer");
    zeile_mit(LAuftragsnummer, fAuftragsnummer, 5, 4);
    LFirma = erzeuge_sektor_label(seite, "LFirma", false);
    fFirma = zeile(seite, "fFirma");
    zeile_mit(LFirma, fFirma, 6, 4);
    LFremdvergabe = erzeuge_sektor_label(seite, "LFremdvergabe", false);
    gridLayout->addWidget(LFremdvergabe, 7, 0);
    fFremdvergabe = datum(seite, "fFremdvergabe");
    gridLayout->addWidget(fFremdvergabe, 7, 1);
    AFremdvergabe = knopf(seite, "AFremdvergabe");
    gridLayout->addWidget(AFremdvergabe, 7, 2);
    CFremdvergabe = knopf(seite, "CFremdvergabe");
    gridLayout->addWidget(CFremdvergabe, 7, 3);
    LBestellschein = erzeuge_sektor_label(seite, "LBestellschein", false);
    fBestellschein = zeile(seite, "fBestellschein");
    zeile_mit(LBestellschein, fBestellschein, 8, 4);
    LKosten = erzeuge_sektor_label(seite, "LKosten", false);
    fKosten = zeile(seite, "fKosten");
    zeile_mit(LKosten, fKosten, 9, 3);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    spacerUnten = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(spacerUnten, 1, 0);

    QWidget::setTabOrder(fCenterLeitung, fFirma);
    retranslateUi(seite);
}

void ui_WasserMassnahmen::retranslateUi(QWidget*)
{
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
    for (QPushButton* k : {ABeseitigung, AFremdvergabe}) {
        k->setText(tr("aZ"));
        k->setToolTip(tr("Aktuelle Zeit übernehmen"));
    }
    for (QPushButton* k : {CBeseitigung, CFremdvergabe}) {
        k->setText(tr("C"));
        k->setToolTip(tr("Zeit löschen"));
    }
}
