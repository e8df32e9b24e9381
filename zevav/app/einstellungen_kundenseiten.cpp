/*
 * Builds four settings pages and their German texts. Two pages are laid out by Ui_ classes, whose
 * setupUi creates the widgets and then calls retranslateUi for the texts; the other two create
 * widgets and texts directly in their constructors. Small local helpers give the widgets their
 * object names and common limits. Only Ceinstellungen_huvanto is tied to stored values: its two
 * check boxes are loaded at construction and passed on at each toggle. The input fields of the
 * pages are merely created here and stay empty until other code fills them. gib_mapi_hinweis
 * stands apart and judges a mail profile by its prefix.
 */
#include "zevav/app/einstellungen_kundenseiten.h"

#include "foundation/widgets/textplatz.h"
#include "zevav/app/einstellungen_intern.h"
#include "zevav/model/verantwortliche.h"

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

// The length limit also applies to text set by code: QLineEdit cuts a longer text down to laenge
// characters.
QLineEdit* neues_feld(QWidget* eltern, const char* name, int laenge)
{
    auto* feld = neu<QLineEdit>(eltern, name);
    feld->setMaxLength(laenge);
    return feld;
}

// The narrow limit suits the "..." that retranslateUi writes on these buttons; no button text is
// set here.
QPushButton* auswahlknopf(QWidget* eltern, const char* name)
{
    auto* knopf = neu<QPushButton>(eltern, name);
    knopf->setMaximumWidth(30);
    knopf->setFlat(false);
    return knopf;
}

// The layout starts without a parent and margins of its own. It must be handed to addLayout or
// setLayout afterwards, which makes it part of the page and takes over ownership.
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
    // Margins are set here because gitter leaves them at their default; the groups that use gitter
    // directly keep that default.
    gruppe->setLayout(g);
    g->setContentsMargins(11, 11, 11, 11);
    // The pointers are references to members of the calling class, so this fills them in. namen
    // has to list label and field in turn for profile, password and recipient; a swapped pair
    // would give widgets the wrong object names without any error.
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

// Creates the page as one column: two directory rows, the department field, two mail groups, the
// import group and the summation group, with a stretching spacer in row 7. Call it once per
// widget, since a widget accepts only one layout.
void Ui_einstellungen_droenmel::setupUi(QWidget* seite)
{
    // A name given by the caller is kept; the default is set only when there is none.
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
    // The expanding spacer takes the spare width and pushes the selection button to the right
    // edge; the ticker row below does the same.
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
    // The order is the one mapi_gruppe expects, and each string equals the name of the member
    // passed at the same place, so a widget can be found under its member name. The second group
    // follows the same pattern.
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
    // Connects the still unowned grid with the group box; check boxes added to it are laid out
    // inside the group, not on the page.
    groupVU->setLayout(gridLayout5);
    xDSOAuswertung = neu<QCheckBox>(groupVU, "xDSOAuswertung");
    gridLayout5->addWidget(xDSOAuswertung, 0, 0);
    gridLayout->addWidget(groupVU, 6, 0);

    // Takes up the spare height, so that the groups stay at the top when the dialog is enlarged.
    gridLayout->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    // Must come last: retranslateUi writes to the widgets through the member pointers, which are
    // all set by now.
    retranslateUi(seite);
}

// Sets texts only and can be called again, for instance after a change of language. The line edits
// get nothing but tooltips, so their contents survive.
void Ui_einstellungen_droenmel::retranslateUi(QWidget* seite)
{
    // The class is no QObject and has no tr of its own, so the translation context is named here.
    // It is part of the lookup: with another string the existing translations would not be found.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_einstellungen_droenmel", text); };
    seite->setWindowTitle(tr("Drönmel"));
    const QString leitsystem_tip = tr("Verzeichnis wo Störungsmeldungen aus Leitsystem");
    const QString anderes = tr("anderes Verzeichnis auswählen");
    fleitsystemdirLabel->setText(tr("Leitsystem"));
    fleitsystemdirLabel->setToolTip(leitsystem_tip);
    // This label and ftickerdir get a fixed text here. A directory shown in them has to be set
    // after this call and again after each repetition.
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
    // The press and the DULVEM group have the same structure, so both get their texts in one pass;
    // a text meant for one group only has to leave these loops.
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

// Smaller page with the same sequence: directory button and label side by side, the group box
// below, a stretching spacer at the end, texts last. Call it once per widget.
void Ui_einstellungen_vdnauswertung::setupUi(QWidget* seite)
{
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("ui_einstellungen_vdnauswertung"));
    seite->resize(619, 271);
    // Spacing and margins are not set for this outer grid, so those of the current style apply.
    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout1 = gitter("gridLayout1");
    dirpushButtonAusw = neu<QPushButton>(seite, "dirpushButtonAusw");
    dirpushButtonAusw->setMaximumWidth(150);
    dirpushButtonAusw->setFlat(false);
    fdirtextLabelAusw = neu<QLabel>(seite, "fdirtextLabelAusw");
    fdirtextLabelAusw->setMinimumWidth(330);
    // Lets the label take the width the button leaves, which gives a long directory path room
    // beyond the minimum of 330 pixels.
    fdirtextLabelAusw->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auswertung_2_2 = neu<QGroupBox>(seite, "auswertung_2_2");
    gridLayout2 = gitter("gridLayout2");
    auswertung_2_2->setLayout(gridLayout2);
    excelkonfAusw = neu<QCheckBox>(auswertung_2_2, "excelkonfAusw");
    excelkonfAusw->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout2->addWidget(excelkonfAusw, 0, 0);
    gridLayout1->addWidget(dirpushButtonAusw, 0, 0);
    gridLayout1->addWidget(fdirtextLabelAusw, 0, 1);
    // Row 1, one row high and two columns wide: the group reaches under both the button and the
    // path label.
    gridLayout1->addWidget(auswertung_2_2, 1, 0, 1, 2);
    gridLayout->addLayout(gridLayout1, 0, 0);
    gridLayout->addItem(new QSpacerItem(20, 200, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    retranslateUi(seite);
}

// Can be called again like the other retranslateUi. The path label is reset to
// "Arbeitsverzeichnis" each time, so the actual directory has to be written after it.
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

// The name goes to the base class before setupUi runs, which then adds its default name only if
// the object still has none. The Ui_ member holds plain pointers; the widgets belong to the page
// as their Qt parent.
Ceinstellungen_droenmel::Ceinstellungen_droenmel(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    ui_einstellungen_droenmel.setupUi(this);
}

// Same construction as the page above: base class first, then setupUi on the finished base object.
Ceinstellungen_vdnauswertung::Ceinstellungen_vdnauswertung(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    ui_einstellungen_vdnauswertung.setupUi(this);
}

// Works without a Ui_ class: widgets, layout and texts are made in one go. There is no
// retranslateUi, so the texts keep the language that was active at construction.
Ceinstellungen_mittelspannung::Ceinstellungen_mittelspannung(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name)
{
    auto tr = [](const char* text) {
        return QCoreApplication::translate("ui_einstellungen_mittelspannung", text);
    };
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ui_einstellungen_mittelspannung"));
    resize(654, 275);
    setWindowTitle(tr("Mittelspannung"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    buttonGVUSt = neu<QGroupBox>(this, "buttonGVUSt");
    gridLayout1 = new QGridLayout(buttonGVUSt);
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);
    gridLayout1->setContentsMargins(11, 11, 11, 11);
    // Both radio buttons have the group box as parent, which makes them exclude each other. The
    // customer check box is a child of the page and can be set independently. Neither button is
    // checked here.
    radioVUSt1 = neu<QRadioButton>(buttonGVUSt, "radioVUSt1");
    radioVUSt1->setText(tr("Erfassung der unterbrochenen MVA"));
    radioVUSt2 = neu<QRadioButton>(buttonGVUSt, "radioVUSt2");
    radioVUSt2->setText(tr("Erfassung der Anzahl der unterbrochenen Stationen"));
    radioVUSt2->setToolTip(tr("Berechnung der unterbrochenen MVA"));
    xMSKunde = neu<QCheckBox>(this, "xMSKunde");
    xMSKunde->setText(tr("Erfassung der unterbrochenen Kunden"));
    // The casts are needed because the braced list must have a single element type; QRadioButton*
    // and QCheckBox* do not combine by themselves.
    for (QWidget* w : {static_cast<QWidget*>(radioVUSt1), static_cast<QWidget*>(radioVUSt2),
                       static_cast<QWidget*>(xMSKunde)})
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout1->addWidget(radioVUSt1, 0, 0);
    gridLayout1->addWidget(radioVUSt2, 1, 0);
    gridLayout->addWidget(buttonGVUSt, 0, 0);
    gridLayout->addWidget(xMSKunde, 1, 0);
    gridLayout->addItem(new QSpacerItem(20, 220, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
}

// Order matters here: create the widgets, connect the check boxes, then load their stored states.
// The base is a plain QWidget, so the object name is set in the body.
Ceinstellungen_huvanto::Ceinstellungen_huvanto(QWidget* eltern, const CQString& name) : QWidget(eltern)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_einstellungen_huvanto", text); };
    setObjectName(name.isEmpty() ? QStringLiteral("ui_einstellungen_huvanto") : QString(name));
    resize(538, 377);
    setWindowTitle(tr("HUVANTO"));
    // Takes a layout already created on its owner, adds name, spacing and margins and returns it,
    // so that creation and setup fit into one expression.
    auto rahmen = [](QGridLayout* g, const char* name) {
        g->setObjectName(QString::fromLatin1(name));
        g->setSpacing(6);
        g->setContentsMargins(11, 11, 11, 11);
        return g;
    };
    gridLayout_2 = rahmen(new QGridLayout(this), "gridLayout_2");

    // Makes a group box holding one check box and puts it into row zeile of the outer grid. Group
    // and box are written to the members passed by reference; the inner layout is reachable only
    // through the group box. The lambda uses gridLayout_2, which therefore has to exist before the
    // first call.
    auto schalter = [&](QGroupBox*& gruppe, const char* gruppenname, const char* layoutname, QCheckBox*& box,
                        const char* boxname, const QString& titel, const QString& text, int zeile) {
        gruppe = neu<QGroupBox>(this, gruppenname);
        gruppe->setTitle(titel);
        QGridLayout* g = rahmen(new QGridLayout(gruppe), layoutname);
        box = neu<QCheckBox>(gruppe, boxname);
        box->setText(text);
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        g->addWidget(box, 0, 0);
        gridLayout_2->addWidget(gruppe, zeile, 0);
    };
    schalter(groupVorgabeVerantwortlicher, "groupVorgabeVerantwortlicher", "_2", cBVorgabeVerantwortlicher,
             "cBVorgabeVerantwortlicher", tr("Verantwortlicher/Prozessverantwortlicher"),
             tr("Zuletzt verwendeter Verantwortlicher/Prozessverantwortlicher als Vorgabe"), 0);
    // Rows 0 and 1 hold the two switches, row 2 the grid with the mail groups and row 3 the
    // spacer; a further switch means moving the later rows.
    schalter(groupKontierung_mit_Filter, "groupKontierung_mit_Filter", "_3", cBKontierung_mit_Filter,
             "cBKontierung_mit_Filter", tr("Kontierung mit Filterfunktion"),
             tr("Kontierung mit Filterfunktion verwenden (neue Version)"), 1);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    // One table row per mail group. The pointers to member pointers let a single loop create all
    // groups and still fill the named members. QT_TRANSLATE_NOOP only marks the titles for
    // translation; the lookup happens in the loop through tr, so both must use the same context.
    // The title text is the lookup key, so even a changed space would lose its translation.
    struct SMailgruppe {
        QGroupBox** gruppe;
        const char* gruppenname;
        const char* titel;
        const char* layoutname;
        QLabel** label;
        const char* labelname;
        QLineEdit** feld;
        const char* feldname;
    } const gruppen[] = {
        {&mapimail_presse, "mapimail_presse", QT_TRANSLATE_NOOP("ui_einstellungen_huvanto", "SMTP-Mail Störungsbeginn"),
         "gridLayout4", &profilename_lab_presse, "profilename_lab_presse", &smtp_beginn, "smtp_beginn"},
        {&mapimail_dulvem, "mapimail_dulvem", QT_TRANSLATE_NOOP("ui_einstellungen_huvanto", "SMTP-Mail Störungsende"),
         "gridLayout1", &profilename_lab_dulvem, "profilename_lab_dulvem", &smtp_ende, "smtp_ende"},
        {&mapimail_presse_2, "mapimail_presse_2",
         QT_TRANSLATE_NOOP("ui_einstellungen_huvanto", "SMTP-Mail Störungsbeginn extern"), "gridLayout2",
         &profilename_lab_presse_2, "profilename_lab_presse_2", &smtp_beginn_ext, "smtp_beginn_ext"},
        {&mapimail_dulvem_2, "mapimail_dulvem_2",
         QT_TRANSLATE_NOOP("ui_einstellungen_huvanto", "SMTP-Mail Störungsende  extern"), "gridLayout3",
         &profilename_lab_dulvem_2, "profilename_lab_dulvem_2", &smtp_ende_ext, "smtp_ende_ext"},
    };
    int zeile = 0;
    for (const SMailgruppe& m : gruppen) {
        // The widgets are built in local variables and stored in the members at the end of the
        // pass, through the addresses in the table.
        QGroupBox* gruppe = neu<QGroupBox>(this, m.gruppenname);
        gruppe->setTitle(tr(m.titel));
        QGridLayout* g = rahmen(new QGridLayout(gruppe), m.layoutname);
        QLabel* label = neu<QLabel>(gruppe, m.labelname);
        label->setText(tr("SMTP:"));
        label->setMinimumWidth(50);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        QLineEdit* feld = neues_feld(gruppe, m.feldname, 256);
        feld->setAlignment(Qt::AlignLeft);
        feld->setToolTip(tr("Profilname für MAPI Mail (i.a. Outlook)"));
        g->addWidget(label, 0, 0);
        g->addWidget(feld, 0, 1);
        // Counts within the inner grid, from 0 to 3 in table order; rearranging the table
        // rearranges the page.
        gridLayout->addWidget(gruppe, zeile++, 0);
        *m.gruppe = gruppe;
        *m.label = label;
        *m.feld = feld;
    }
    gridLayout_2->addLayout(gridLayout, 2, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 80, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    lass_texte_wachsen(this);

    // Connected first: a stored state other than off is written back at once.
    connect(cBVorgabeVerantwortlicher, &QCheckBox::toggled, this, [this](bool) { SlotVorgabeVerantwortlicher(); });
    connect(cBKontierung_mit_Filter, &QCheckBox::toggled, this, [this](bool) { SlotKontierung_mit_Filter(); });
    // A new box is unchecked and toggled fires only on a change. A stored true therefore runs
    // SlotVorgabeVerantwortlicher, which writes true again; a stored false triggers nothing.
    cBVorgabeVerantwortlicher->setChecked(gib_vorgabe_verantwortlicher());
    cBKontierung_mit_Filter->setChecked(gib_kontierung_mit_filter());
}

// Takes the state from the box, not from the signal, so it can also be called directly. The value
// is passed on at every toggle, without waiting for a confirmation of the dialog.
void Ceinstellungen_huvanto::SlotVorgabeVerantwortlicher()
{
    setze_vorgabe_verantwortlicher(cBVorgabeVerantwortlicher->isChecked());
}

// Works like the slot above for the filter switch and takes effect at once as well.
void Ceinstellungen_huvanto::SlotKontierung_mit_Filter()
{
    setze_kontierung_mit_filter(cBKontierung_mit_Filter->isChecked());
}

// An empty result means there is nothing to point out: either no profile is given or it starts
// with "SMTP;". The comparison is case-sensitive and includes the semicolon, so "SMTP;a" passes,
// while "smtp;a", "SMTP" and "Standard" get the hint.
QString gib_mapi_hinweis(const QString& profil)
{
    if (profil.isEmpty() || profil.startsWith(QLatin1String("SMTP;"))) return QString();
    // The profile is inserted after the translation, because the lookup needs the unchanged text
    // with its %1; a translation has to keep that placeholder.
    return QCoreApplication::translate("Ceinstellungen_huvanto",
                                       "Mail-Profil '%1' ist ein MAPI-Profil: MAPI gibt es auf diesem System "
                                       "nicht, Mails werden nur über SMTP-Profile (\"SMTP;...\") versandt.")
        .arg(profil);
}
