#include "zevav/app/einstellungen_kundenseiten.h"

#include "zevav/app/einstellungen_intern.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

namespace {

template <class T>
T* neu(QWidget* eltern, const char* name)
{
    return einstellungen_intern::neues_element<T>(eltern, name);
}

QLineEdit* neues_feld(QWidget* eltern, const char* name, int laenge)
{
    auto* feld = neu<QLineEdit>(eltern, name);
    feld->setMaxLength(laenge);
    return feld;
}

QPushButton* auswahlknopf(QWidget* eltern, const char* name)
{
    auto* knopf = neu<QPushButton>(eltern, name);
    knopf->setMaximumWidth(30);
    knopf->setFlat(false);
    return knopf;
}

QGridLayout* gitter(const char* name)
{
    auto* g = new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    return g;
}

// A MAPI list: profile, password (masked), recipient.
void mapi_gruppe(QGroupBox* gruppe, QGridLayout* g, QLabel*& lprofil, QLineEdit*& profil,
                 QLabel*& lpass, QLineEdit*& pass, QLabel*& lan, QLineEdit*& an,
                 const char* namen[6])
{
    gruppe->setLayout(g);
    g->setContentsMargins(11, 11, 11, 11);
    lprofil = neu<QLabel>(gruppe, namen[0]);
    profil = neues_feld(gruppe, namen[1], 256);
    lpass = neu<QLabel>(gruppe, namen[2]);
    pass = neues_feld(gruppe, namen[3], 100);
    pass->setEchoMode(QLineEdit::Password);
    lan = neu<QLabel>(gruppe, namen[4]);
    an = neues_feld(gruppe, namen[5], 256);
    g->addWidget(lprofil, 0, 0);
    g->addWidget(profil, 0, 1);
    g->addWidget(lpass, 1, 0);
    g->addWidget(pass, 1, 1);
    g->addWidget(lan, 2, 0);
    g->addWidget(an, 2, 1);
}

}  // namespace

void Ui_einstellungen_droenmel::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_einstellungen_droenmel"));
    seite->resize(747, 501);
    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    fleitsystemdirLabel = neu<QLabel>(seite, "fleitsystemdirLabel");
    fleitsystemdirLabel->setMinimumWidth(120);
    fleitsystemdirLabel->setMaximumWidth(200);
    fleitsystemdir = neu<QLabel>(seite, "fleitsystemdir");
    leitsystemdirButton = auswahlknopf(seite, "leitsystemdirButton");
    hboxLayout->addWidget(fleitsystemdirLabel);
    hboxLayout->addWidget(fleitsystemdir);
    hboxLayout->addItem(new QSpacerItem(91, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hboxLayout->addWidget(leitsystemdirButton);
    gridLayout->addLayout(hboxLayout, 0, 0);

    hboxLayout1 = new QHBoxLayout();
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    hboxLayout1->setSpacing(6);
    ftickerdirLabel = neu<QLabel>(seite, "ftickerdirLabel");
    ftickerdirLabel->setMaximumWidth(100);
    ftickerdir = neu<QLabel>(seite, "ftickerdir");
    tickerdirButton = auswahlknopf(seite, "tickerdirButton");
    hboxLayout1->addWidget(ftickerdirLabel);
    hboxLayout1->addWidget(ftickerdir);
    hboxLayout1->addItem(new QSpacerItem(91, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hboxLayout1->addWidget(tickerdirButton);
    gridLayout->addLayout(hboxLayout1, 1, 0);

    gridLayout1 = gitter("gridLayout1");
    LAbt = neu<QLabel>(seite, "LAbt");
    LAbt->setMinimumWidth(50);
    fAbteilungsbez = neues_feld(seite, "fAbteilungsbez", 256);
    fAbteilungsbez->setAlignment(Qt::AlignLeft);
    gridLayout1->addWidget(LAbt, 0, 0);
    gridLayout1->addWidget(fAbteilungsbez, 0, 1);
    gridLayout1->addItem(new QSpacerItem(391, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    gridLayout->addLayout(gridLayout1, 2, 0);

    mapimail_presse = neu<QGroupBox>(seite, "mapimail_presse");
    gridLayout2 = gitter("gridLayout2");
    const char* presse[6] = {"profilename_lab_presse", "profilename_presse", "mapipasswd_lab_presse",
                             "mapipasswd_presse",      "mapito_lab_presse",  "mapito_presse"};
    mapi_gruppe(mapimail_presse, gridLayout2, profilename_lab_presse, profilename_presse,
                mapipasswd_lab_presse, mapipasswd_presse, mapito_lab_presse, mapito_presse, presse);
    gridLayout->addWidget(mapimail_presse, 3, 0);

    mapimail_dulvem = neu<QGroupBox>(seite, "mapimail_dulvem");
    gridLayout3 = gitter("gridLayout3");
    const char* dulvem[6] = {"profilename_lab_dulvem", "profilename_dulvem", "mapipasswd_lab_dulvem",
                             "mapipasswd_dulvem",      "mapito_lab_dulvem",  "mapito_dulvem"};
    mapi_gruppe(mapimail_dulvem, gridLayout3, profilename_lab_dulvem, profilename_dulvem,
                mapipasswd_lab_dulvem, mapipasswd_dulvem, mapito_lab_dulvem, mapito_dulvem, dulvem);
    gridLayout->addWidget(mapimail_dulvem, 4, 0);

    groupImport = neu<QGroupBox>(seite, "groupImport");
    gridLayout4 = gitter("gridLayout4");
    groupImport->setLayout(gridLayout4);
    xNSImportAnzeige = neu<QCheckBox>(groupImport, "xNSImportAnzeige");
    xMSImportAnzeige = neu<QCheckBox>(groupImport, "xMSImportAnzeige");
    xHSImportAnzeige = neu<QCheckBox>(groupImport, "xHSImportAnzeige");
    gridLayout4->addWidget(xNSImportAnzeige, 0, 0);
    gridLayout4->addWidget(xMSImportAnzeige, 1, 0);
    gridLayout4->addWidget(xHSImportAnzeige, 2, 0);
    gridLayout->addWidget(groupImport, 5, 0);

    groupVU = neu<QGroupBox>(seite, "groupVU");
    gridLayout5 = gitter("gridLayout5");
    groupVU->setLayout(gridLayout5);
    xDSOAuswertung = neu<QCheckBox>(groupVU, "xDSOAuswertung");
    gridLayout5->addWidget(xDSOAuswertung, 0, 0);
    gridLayout->addWidget(groupVU, 6, 0);

    gridLayout->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    retranslateUi(seite);
}

void Ui_einstellungen_droenmel::retranslateUi(QWidget* seite)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_einstellungen_droenmel", text); };
    seite->setWindowTitle(tr("Drönmel"));
    const QString leitsystem_tip = tr("Verzeichnis wo Störungsmeldungen aus Leitsystem");
    const QString anderes = tr("anderes Verzeichnis auswählen");
    fleitsystemdirLabel->setText(tr("Leitsystem"));
    fleitsystemdirLabel->setToolTip(leitsystem_tip);
    fleitsystemdir->setText(tr("Leitsystem"));
    fleitsystemdir->setToolTip(leitsystem_tip);
    leitsystemdirButton->setText(tr("..."));
    leitsystemdirButton->setToolTip(anderes);
    ftickerdirLabel->setText(tr("Ticker-Verzeichnis"));
    ftickerdirLabel->setToolTip(leitsystem_tip);
    ftickerdir->setText(tr("Ticker-Verzeichnis"));
    ftickerdir->setToolTip(leitsystem_tip);
    tickerdirButton->setText(tr("..."));
    tickerdirButton->setToolTip(anderes);
    LAbt->setText(tr("Abteilungsbezeichung"));
    LAbt->setToolTip(tr("Fußzeile für den Bericht"));
    fAbteilungsbez->setToolTip(tr("Fußzeile für den Bericht"));
    mapimail_presse->setTitle(tr("MAPI Mail für Verteiler Pressemitteilungen"));
    mapimail_dulvem->setTitle(tr("MAPI Mail für Verteiler DULVEM RR"));
    for (QLabel* l : {profilename_lab_presse, profilename_lab_dulvem}) l->setText(tr("Profilname"));
    for (QLabel* l : {mapipasswd_lab_presse, mapipasswd_lab_dulvem}) l->setText(tr("Passwort"));
    for (QLabel* l : {mapito_lab_presse, mapito_lab_dulvem}) l->setText(tr("Mail Empfänger"));
    for (QLineEdit* e : {profilename_presse, profilename_dulvem})
        e->setToolTip(tr("Profilname für MAPI Mail (i.a. Outlook)"));
    for (QLineEdit* e : {mapipasswd_presse, mapipasswd_dulvem})
        e->setToolTip(tr("Kennwort f. MAPI (i.a. nicht erforderlich)"));
    groupImport->setTitle(tr("XML Datenimport BRUNVEK/NLS"));
    xNSImportAnzeige->setText(tr("Einblendung fehlerfreier NS-Störungen (wenn NEIN, dann bei Datenselektion "
                                 "30 Störungen anwählbar, sonst 10)"));
    xMSImportAnzeige->setText(tr("Einblendung fehlerfreier MS-Störungen"));
    xHSImportAnzeige->setText(tr("Einblendung fehlerfreier HS/HöS-Störungen"));
    groupVU->setTitle(tr("Summierung VU-Stufen / DISQUAL"));
    xDSOAuswertung->setText(tr("DSO-Auswertung (ausgefallene Station nur einmal berücksichtigen bei "
                               "Berechung der ausgefallenen Leistung)"));
}

void Ui_einstellungen_vdnauswertung::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_einstellungen_vdnauswertung"));
    seite->resize(619, 271);
    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout1 = gitter("gridLayout1");
    dirpushButtonAusw = neu<QPushButton>(seite, "dirpushButtonAusw");
    dirpushButtonAusw->setMaximumWidth(150);
    dirpushButtonAusw->setFlat(false);
    fdirtextLabelAusw = neu<QLabel>(seite, "fdirtextLabelAusw");
    fdirtextLabelAusw->setMinimumWidth(330);
    fdirtextLabelAusw->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auswertung_2_2 = neu<QGroupBox>(seite, "auswertung_2_2");
    gridLayout2 = gitter("gridLayout2");
    auswertung_2_2->setLayout(gridLayout2);
    excelkonfAusw = neu<QCheckBox>(auswertung_2_2, "excelkonfAusw");
    excelkonfAusw->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout2->addWidget(excelkonfAusw, 0, 0);
    gridLayout1->addWidget(dirpushButtonAusw, 0, 0);
    gridLayout1->addWidget(fdirtextLabelAusw, 0, 1);
    gridLayout1->addWidget(auswertung_2_2, 1, 0, 1, 2);
    gridLayout->addLayout(gridLayout1, 0, 0);
    gridLayout->addItem(new QSpacerItem(20, 200, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    retranslateUi(seite);
}

void Ui_einstellungen_vdnauswertung::retranslateUi(QWidget* seite)
{
    auto tr = [](const char* text) {
        return QCoreApplication::translate("ui_einstellungen_vdnauswertung", text);
    };
    seite->setWindowTitle(tr("VDN-Auswertung"));
    dirpushButtonAusw->setText(tr("Arbeitsverzeichnis"));
    dirpushButtonAusw->setToolTip(tr("Wechsel des Arbeitsverzeichnisses"));
    fdirtextLabelAusw->setText(tr("Arbeitsverzeichnis"));
    auswertung_2_2->setTitle(tr("Auswertungen"));
    excelkonfAusw->setText(tr("Auswertungskonfiguratiuon in Excel-Blatt übernehmen"));
}

Ceinstellungen_droenmel::Ceinstellungen_droenmel(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    ui_einstellungen_droenmel.setupUi(this);
}

Ceinstellungen_vdnauswertung::Ceinstellungen_vdnauswertung(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    ui_einstellungen_vdnauswertung.setupUi(this);
}

Ceinstellungen_mittelspannung::Ceinstellungen_mittelspannung(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("einstellungen_mittelspannung", text); };
    auto* g = new QGridLayout(this);
    buttonGVUSt = neu<QGroupBox>(this, "buttonGVUSt");
    auto* gruppe = new QGridLayout(buttonGVUSt);
    radioVUSt1 = neu<QRadioButton>(buttonGVUSt, "radioVUSt1");
    radioVUSt1->setText(tr("Erfassung der unterbrochenen MVA"));
    radioVUSt2 = neu<QRadioButton>(buttonGVUSt, "radioVUSt2");
    radioVUSt2->setText(tr("Erfassung der Anzahl der unterbrochenen Stationen"));
    gruppe->addWidget(radioVUSt1, 0, 0);
    gruppe->addWidget(radioVUSt2, 1, 0);
    xMSKunde = neu<QCheckBox>(this, "xMSKunde");
    xMSKunde->setText(tr("Erfassung der unterbrochenen Kunden"));
    g->addWidget(buttonGVUSt, 0, 0);
    g->addWidget(xMSKunde, 1, 0);
    g->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
}

Ceinstellungen_huvanto::Ceinstellungen_huvanto(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    auto* g = new QGridLayout(this);
    QLineEdit** felder[] = {&smtp_beginn, &smtp_beginn_ext, &smtp_ende, &smtp_ende_ext};
    const char* namen[] = {"smtp_beginn", "smtp_beginn_ext", "smtp_ende", "smtp_ende_ext"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromLatin1(namen[i]), this);
        *felder[i] = neues_feld(this, namen[i], 256);
        g->addWidget(label, i, 0);
        g->addWidget(*felder[i], i, 1);
    }
    g->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
}
