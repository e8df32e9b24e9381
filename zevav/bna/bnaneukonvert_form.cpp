/*
 * Builds the widgets and layouts of the BNA export dialog and gives them their texts. setupUi
 * creates everything under the dialog, calls retranslateUi once the widgets exist, and finally
 * lets Qt connect slots by object name. The Qt parents own what is created, so the members are
 * plain pointers that are valid as long as the dialog lives. Data, models and reactions to the
 * buttons come from the code that uses the form.
 */
#include "zevav/bna/bnaneukonvert_form.h"

#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>

namespace {

// Context for the translation files; a text without a translation appears in German as written
// here.
QString tr_ui(const char* text) { return QCoreApplication::translate("ui_BNAneuKonvert", text); }

// Replaces the widget's whole size policy. The height-for-width flag is carried over from the old
// one, because a newly made policy has it switched off and the widget would lose that behaviour.
void politik(QWidget* w, QSizePolicy::Policy h, QSizePolicy::Policy v, int hstretch = 0)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(hstretch);
    p.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(p);
}

// Makes a label without text; the wording follows in retranslateUi. rechts aligns it to the right,
// against the field that comes after it in the row.
QLabel* etikett(QWidget* eltern, const char* name, bool rechts)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(false);
    if (rechts) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// T needs a constructor that takes just the parent. CComboBox is given a second argument in this
// form and is therefore created directly.
template <typename T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

// Meant for one call per dialog: Qt refuses a second top layout on a widget that already has one,
// and the members would point to the newer widgets.
void ui_BNAneuKonvert::setupUi(QDialog* dialog)
{
    // A name the caller has already set is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_BNAneuKonvert"));
    dialog->resize(750, 472);
    dialog->setMinimumSize(750, 450);
    dialog->setSizeGripEnabled(true);

    // Passing the dialog installs this grid as its layout. It has three columns and the rows
    // folder, selection, networks, transmission, spacer and buttons, numbered 0 to 5.
    gridLayout_2 = new QGridLayout(dialog);
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));

    // Created without a parent; addLayout below hands it over to the grid.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    dirBNApushButton = neu<QPushButton>(dialog, "dirBNApushButton");
    politik(dirBNApushButton, QSizePolicy::Maximum, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(dirBNApushButton);
    edirBNAtext = neu<QLineEdit>(dialog, "edirBNAtext");
    // Disabled for typing, so the folder shown can change just through code, which may still set
    // the text.
    edirBNAtext->setEnabled(false);
    politik(edirBNAtext, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    edirBNAtext->setMaxLength(1024);
    edirBNAtext->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout_2->addWidget(edirBNAtext);
    gridLayout_2->addLayout(horizontalLayout_2, 0, 0, 1, 3);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    textLabel1_3 = etikett(dialog, "textLabel1_3", false);
    horizontalLayout->addWidget(textLabel1_3);
    comboJahr = new CComboBox(dialog, CQString());
    comboJahr->setObjectName(QStringLiteral("comboJahr"));
    comboJahr->setMaximumSize(100, 16777215);
    // Stops duplicates entered by the user. Entries inserted by code are not checked, so whoever
    // fills the list must keep it unique; the same holds for the two boxes below.
    comboJahr->setDuplicatesEnabled(false);
    horizontalLayout->addWidget(comboJahr);
    textLabel2 = etikett(dialog, "textLabel2", true);
    horizontalLayout->addWidget(textLabel2);
    comboBetrieb = new CComboBox(dialog, CQString());
    comboBetrieb->setObjectName(QStringLiteral("comboBetrieb"));
    comboBetrieb->setMinimumSize(100, 0);
    comboBetrieb->setDuplicatesEnabled(false);
    horizontalLayout->addWidget(comboBetrieb);
    textLabel3 = etikett(dialog, "textLabel3", true);
    horizontalLayout->addWidget(textLabel3);
    comboNetzNummer = new CComboBox(dialog, CQString());
    comboNetzNummer->setObjectName(QStringLiteral("comboNetzNummer"));
    comboNetzNummer->setMinimumSize(50, 0);
    comboNetzNummer->setDuplicatesEnabled(false);
    horizontalLayout->addWidget(comboNetzNummer);
    textLabel1_4 = etikett(dialog, "textLabel1_4", true);
    horizontalLayout->addWidget(textLabel1_4);
    fBNAkontrol = neu<QLineEdit>(dialog, "fBNAkontrol");
    // Masks the characters on screen; text() still returns the plain number.
    fBNAkontrol->setEchoMode(QLineEdit::Password);
    // The one widget in this row given a stretch factor, so it takes spare width ahead of its
    // neighbours, up to the maximum of 200 set below.
    politik(fBNAkontrol, QSizePolicy::Expanding, QSizePolicy::Fixed, 1);
    fBNAkontrol->setMinimumSize(100, 0);
    fBNAkontrol->setMaximumSize(200, 16777215);
    fBNAkontrol->setCursorPosition(0);
    fBNAkontrol->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout->addWidget(fBNAkontrol);
    gridLayout_2->addLayout(horizontalLayout, 1, 0, 1, 3);

    groupBox1 = neu<QGroupBox>(dialog, "groupBox1");
    // Two parts side by side: the inner grid with table and buttons, and to its right the narrow
    // selection button.
    netzeBoxLayout = new QHBoxLayout(groupBox1);
    netzeBoxLayout->setSpacing(6);
    netzeBoxLayout->setContentsMargins(11, 11, 11, 11);
    netzeBoxLayout->setObjectName(QStringLiteral("netzeBoxLayout"));
    netzeLayout = new QGridLayout();
    netzeLayout->setSpacing(6);
    netzeLayout->setObjectName(QStringLiteral("netzeLayout"));
    // Qt's tab order follows creation, and no other order is set here. The three buttons are made
    // before the table, so the focus reaches them first although they stand below it.
    button_BNAZusatz = neu<QPushButton>(groupBox1, "button_BNAZusatz");
    politik(button_BNAZusatz, QSizePolicy::Maximum, QSizePolicy::Fixed);
    fBNA_XML = neu<QPushButton>(groupBox1, "fBNA_XML");
    politik(fBNA_XML, QSizePolicy::Maximum, QSizePolicy::Fixed);
    ButtonKonvDaten = neu<QPushButton>(groupBox1, "ButtonKonvDaten");
    // Has no model yet and stays empty until the using code sets one.
    fdateientableView = neu<QTableView>(groupBox1, "fdateientableView");
    statusLabel = etikett(groupBox1, "statusLabel", false);
    // Expanding between the buttons: the label fills the middle of the row and keeps
    // ButtonKonvDaten at the right edge.
    politik(statusLabel, QSizePolicy::Expanding, QSizePolicy::Preferred);
    netzeLayout->addWidget(fdateientableView, 0, 0, 1, 4);
    netzeLayout->addWidget(button_BNAZusatz, 1, 0, 1, 1);
    netzeLayout->addWidget(fBNA_XML, 1, 1, 1, 1);
    netzeLayout->addWidget(statusLabel, 1, 2, 1, 1);
    netzeLayout->addWidget(ButtonKonvDaten, 1, 3, 1, 1);
    netzeBoxLayout->addLayout(netzeLayout);
    filpushBNADatei = neu<QPushButton>(groupBox1, "filpushBNADatei");
    filpushBNADatei->setEnabled(true);
    filpushBNADatei->setMaximumSize(30, 32767);
    filpushBNADatei->setFlat(false);
    netzeBoxLayout->addWidget(filpushBNADatei);
    gridLayout_2->addWidget(groupBox1, 2, 0, 1, 3);

    groupBox3 = neu<QGroupBox>(dialog, "groupBox3");
    // Six columns, 0 to 5. The row with date, transaction number and status spans all of them, so
    // its minimum widths also shape the columns above and below.
    gridLayout = new QGridLayout(groupBox3);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    fBNAkonvertsend = neu<QPushButton>(groupBox3, "fBNAkonvertsend");
    gridLayout->addWidget(fBNAkonvertsend, 0, 0, 1, 1);
    // addItem passes the spacer to the layout, which deletes it; it must not be deleted through
    // the member.
    spacer_senden = new QSpacerItem(110, 21, QSizePolicy::Maximum, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_senden, 0, 1, 1, 2);
    fBNAreset = neu<QPushButton>(groupBox3, "fBNAreset");
    gridLayout->addWidget(fBNAreset, 1, 0, 1, 1);
    // Takes the spare width and so pushes the certificate button to the right side.
    spacer_reset = new QSpacerItem(69, 16, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_reset, 1, 1, 1, 1);
    ZeigeCertifikat = neu<QPushButton>(groupBox3, "ZeigeCertifikat");
    politik(ZeigeCertifikat, QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout->addWidget(ZeigeCertifikat, 1, 5, 1, 1);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setSpacing(6);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    textLabel5 = etikett(groupBox3, "textLabel5", false);
    hboxLayout->addWidget(textLabel5);
    tdatumEdit = neu<QLineEdit>(groupBox3, "tdatumEdit");
    // Date, transaction number and status are shown in disabled fields: the user cannot edit them,
    // and code fills them.
    tdatumEdit->setEnabled(false);
    politik(tdatumEdit, QSizePolicy::Minimum, QSizePolicy::Fixed);
    tdatumEdit->setMinimumSize(100, 0);
    hboxLayout->addWidget(tdatumEdit);
    textLabel6 = etikett(groupBox3, "textLabel6", true);
    hboxLayout->addWidget(textLabel6);
    // The spelling of this object name is part of the automatic slot connection and of lookups by
    // name; correcting it means changing those places too.
    transaktionsmummerEdit = neu<QLineEdit>(groupBox3, "transaktionsmummerEdit");
    transaktionsmummerEdit->setEnabled(false);
    politik(transaktionsmummerEdit, QSizePolicy::Expanding, QSizePolicy::Fixed);
    transaktionsmummerEdit->setMinimumSize(220, 0);
    transaktionsmummerEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hboxLayout->addWidget(transaktionsmummerEdit);
    statusButton = neu<QPushButton>(groupBox3, "statusButton");
    hboxLayout->addWidget(statusButton);
    statusEdit = neu<QLineEdit>(groupBox3, "statusEdit");
    statusEdit->setEnabled(false);
    // The transaction number expands as well, but the stretch factor gives this field the first
    // claim on spare width.
    politik(statusEdit, QSizePolicy::Expanding, QSizePolicy::Fixed, 1);
    statusEdit->setMinimumSize(150, 0);
    hboxLayout->addWidget(statusEdit);
    spacer_status = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hboxLayout->addItem(spacer_status);
    gridLayout->addLayout(hboxLayout, 2, 0, 1, 6);

    ButtonDaten = neu<QPushButton>(groupBox3, "ButtonDaten");
    gridLayout->addWidget(ButtonDaten, 3, 0, 1, 2);
    spacer_daten = new QSpacerItem(550, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_daten, 3, 2, 1, 1);
    ButtonStatus = neu<QPushButton>(groupBox3, "ButtonStatus");
    gridLayout->addWidget(ButtonStatus, 3, 4, 1, 2);
    // Created after the buttons of the last row, so both check boxes come later in the tab order
    // although they stand in the first row of the group.
    fVerbosecheck = neu<QCheckBox>(groupBox3, "fVerbosecheck");
    politik(fVerbosecheck, QSizePolicy::Minimum, QSizePolicy::Fixed);
    fVerbosecheck->setChecked(false);
    gridLayout->addWidget(fVerbosecheck, 0, 5, 1, 1);
    fBNAcheck = neu<QCheckBox>(groupBox3, "fBNAcheck");
    politik(fBNAcheck, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Off when the dialog is built. By its tooltip, data sent with the tick set are discarded at
    // the receiver, so sending without it counts as a real transmission.
    fBNAcheck->setChecked(false);
    gridLayout->addWidget(fBNAcheck, 0, 4, 1, 1);
    gridLayout_2->addWidget(groupBox3, 3, 0, 1, 3);

    // Its row can grow in height, which keeps the help and close buttons at the lower edge when
    // the dialog is enlarged.
    spacer_unten = new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(spacer_unten, 4, 2, 1, 1);
    buttonHelp = neu<QPushButton>(dialog, "buttonHelp");
    buttonHelp->setAutoDefault(true);
    gridLayout_2->addWidget(buttonHelp, 5, 0, 1, 1);
    spacer_knoepfe = new QSpacerItem(641, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(spacer_knoepfe, 5, 1, 1, 1);
    buttonOk = neu<QPushButton>(dialog, "buttonOk");
    buttonOk->setAutoDefault(true);
    gridLayout_2->addWidget(buttonOk, 5, 2, 1, 1);

    // Has to follow the creation of the widgets, since it dereferences the members without testing
    // them.
    retranslateUi(dialog);
    // Enter pressed in an input field such as the control number triggers this button. A focused
    // button with autoDefault takes Enter for itself.
    buttonOk->setDefault(true);
    // Connects slots of the dialog named on_<object name>_<signal> to the children that exist at
    // this moment, so it stays last. Renaming an object above breaks such a connection without a
    // compile error.
    QMetaObject::connectSlotsByName(dialog);
}

// Can be called again after a language change, but not before setupUi. It sets titles, texts,
// tooltips and shortcuts and leaves the contents of the input fields alone.
void ui_BNAneuKonvert::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_ui("Export BNA"));
    dialog->setToolTip(QString());
    dirBNApushButton->setText(tr_ui("BNetzA-Ausgabeordner"));
    dirBNApushButton->setToolTip(tr_ui("Auswahl des BNA Ausgabeordners"));
    textLabel1_3->setText(tr_ui("Berichtsjahr"));
    textLabel2->setText(tr_ui("Betriebsnummer"));
    textLabel3->setText(tr_ui("Netzbereich"));
    textLabel3->setToolTip(tr_ui("Netznummer bei der BNetzA"));
    textLabel1_4->setText(tr_ui("Kontrollnummer"));
    fBNAkontrol->setToolTip(QString());
    groupBox1->setTitle(tr_ui("Netze"));
    button_BNAZusatz->setText(tr_ui("BNetzA Zusatzdaten"));
    button_BNAZusatz->setToolTip(tr_ui("Eingabe der Zusatzdaten"));
    fBNA_XML->setText(tr_ui("Konvertieren in BNetzA Format"));
    fBNA_XML->setToolTip(tr_ui("Ausführen des Konvertierungsvorganges"));
    ButtonKonvDaten->setText(tr_ui("Zeige BNA-Daten"));
    ButtonKonvDaten->setToolTip(tr_ui("Achtung kann dauern!!"));
    // Start text of the label. A repeated call puts it back over any status shown meanwhile, so
    // the caller then has to set the status again.
    statusLabel->setText(tr_ui("textLabel1"));
    filpushBNADatei->setText(tr_ui("..."));
    filpushBNADatei->setToolTip(tr_ui("Auswahl eines Netzes"));
    groupBox3->setTitle(tr_ui("Datenübertragung an die BNetzA"));
    fBNAkonvertsend->setText(tr_ui("Übertragen an BNetzA"));
    fBNAkonvertsend->setToolTip(tr_ui("Senden der Daten an BNetzA"));
    fBNAreset->setText(tr_ui("Reset"));
    fBNAreset->setToolTip(tr_ui("Bereits gesendete Daten bei BNetzA löschen."));
    ZeigeCertifikat->setText(tr_ui("Zeige Zertifikat"));
    ZeigeCertifikat->setToolTip(tr_ui("Anzeigen des Verschlüsselungs Zertifikates der BNetzA"));
    textLabel5->setText(tr_ui("Datum"));
    tdatumEdit->setToolTip(tr_ui("Datum der Datenübertragung an BNetzA"));
    textLabel6->setText(tr_ui("Transaktionsnummer"));
    statusButton->setText(tr_ui("BNetzA Status"));
    statusButton->setToolTip(tr_ui("Status der Transaktion bei der BNetzA abfragen"));
    statusEdit->setToolTip(tr_ui("Status der Vorprüfung durch die BNetzA "));
    ButtonDaten->setText(tr_ui("Zeige übertragene Daten"));
    ButtonDaten->setToolTip(tr_ui("Achtung kann dauern!!"));
    ButtonStatus->setText(tr_ui("Zeige BNetzA Prüfprotokoll"));
    fVerbosecheck->setText(tr_ui("Verbose"));
    fVerbosecheck->setToolTip(tr_ui("Detailiertes Protokoll mit dem Webservice"));
    fBNAcheck->setText(tr_ui("Testoption"));
    fBNAcheck->setToolTip(tr_ui("Beim Senden: wenn gesetzt, werden die Daten bei der BNA verworfen."));
    buttonHelp->setText(tr_ui("&Hilfe"));
    // Must come after setText, which derives the shortcut from the "&" in the text and would
    // overwrite this one. The key is translatable, so a translation can match it to its own
    // wording.
    buttonHelp->setShortcut(QKeySequence(tr_ui("Alt+H")));
    buttonOk->setText(tr_ui("Schließen"));
    // This text has no "&", so setText leaves the button without a shortcut; Alt+S exists through
    // this line alone.
    buttonOk->setShortcut(QKeySequence(tr_ui("Alt+S")));
}
