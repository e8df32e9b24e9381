/*
 * Builds the widgets and layouts of the gas transfer dialog and gives them their German texts.
 * Small helpers create named buttons, labels, combo boxes, display fields and check boxes with
 * common settings, and setupUi arranges these in nested layouts from the folder line down to the
 * closing button. It then calls retranslateUi, which sets the visible texts and therefore needs
 * the widgets to exist. The pointers are kept as members of the form, through which the dialog
 * reads input and shows results, while Qt's parent relation owns the objects.
 */
#include "gas/bna/cgasbnakonvert_form.h"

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

// The context is part of the lookup key together with the source text. Changing either one loses
// the translation, and the German source text is shown instead.
QString tr_form(const char* text) { return QCoreApplication::translate("BNAGasKonvert", text); }

// Returns the pointer with its concrete type, so that creating, naming and assigning fit in one
// expression. The names serve Qt's lookup by name, for instance in connectSlotsByName.
template <class T>
T* benenne(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The defaults let the button grow in width but not in height. Callers that pass Maximum keep it
// from growing beyond its size hint.
QPushButton* knopf(QWidget* eltern, const char* name, QSizePolicy::Policy h = QSizePolicy::Minimum,
                   QSizePolicy::Policy v = QSizePolicy::Fixed)
{
    auto* k = benenne(new QPushButton(eltern), name);
    k->setSizePolicy(h, v);
    return k;
}

// Without rechts the label keeps Qt's default, left and vertically centred. The right-aligned ones
// stand close to the field that follows them in the same row.
QLabel* beschriftung(QWidget* eltern, const char* name, bool rechts)
{
    auto* l = benenne(new QLabel(eltern), name);
    l->setWordWrap(false);
    if (rechts) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

CComboBox* auswahl(QWidget* eltern, const char* name)
{
    auto* c = benenne(new CComboBox(eltern), name);
    // This stops only duplicates typed in by the user. Code that fills the list can still add the
    // same number twice and has to prevent that itself.
    c->setDuplicatesEnabled(false);
    // The numbers are listed after the dialog was first shown.
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// The field is disabled, so the user cannot edit it while code can still set its text. A breite of
// 0 sets no minimum width; 220, for example, keeps the field at least 220 pixels wide.
QLineEdit* anzeige(QWidget* eltern, const char* name, QSizePolicy::Policy h, int breite)
{
    auto* f = benenne(new QLineEdit(eltern), name);
    f->setEnabled(false);
    f->setSizePolicy(h, QSizePolicy::Fixed);
    if (breite > 0) f->setMinimumWidth(breite);
    return f;
}

// Check boxes start unset, so starte_bna_sender passes false for test and verbose until the user
// ticks them.
QCheckBox* option(QWidget* eltern, const char* name)
{
    auto* c = benenne(new QCheckBox(eltern), name);
    c->setChecked(false);
    c->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return c;
}

}  // namespace

// To be called once per dialog, since it installs the top-level layout and creates all widgets
// anew. The creation order also gives the default tab order, so moving a block changes how the
// keyboard steps through the dialog.
void Ui_BNAGasKonvert::setupUi(QDialog* dialog)
{
    // A name given to the dialog beforehand is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("BNAGasKonvert"));
    dialog->resize(844, 515);
    dialog->setMinimumSize(600, 450);
    dialog->setSizeGripEnabled(true);

    gridLayout_2 = benenne(new QGridLayout(dialog), "gridLayout_2");
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    // Created without a parent; addLayout below hands it to the outer grid. The widgets in it get
    // the dialog as their parent at once. The same pattern is used for the other inner layouts.
    horizontalLayout = benenne(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->setSpacing(6);
    dirBNApushButton = knopf(dialog, "dirBNApushButton", QSizePolicy::Maximum);
    edirBNAtext = anzeige(dialog, "edirBNAtext", QSizePolicy::Minimum, 0);
    // The limit also holds for text set by code: of a path with 1100 characters the field would
    // hold the first 1024.
    edirBNAtext->setMaxLength(1024);
    edirBNAtext->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout->addWidget(dirBNApushButton);
    horizontalLayout->addWidget(edirBNAtext);
    gridLayout_2->addLayout(horizontalLayout, 0, 0, 1, 3);

    horizontalLayout_2 = benenne(new QHBoxLayout(), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(6);
    textLabel1_3 = beschriftung(dialog, "textLabel1_3", false);
    comboJahr = auswahl(dialog, "comboJahr");
    textLabel2 = beschriftung(dialog, "textLabel2", true);
    comboBetrieb = auswahl(dialog, "comboBetrieb");
    textLabel3 = beschriftung(dialog, "textLabel3", true);
    comboNetzNummer = auswahl(dialog, "comboNetzNummer");
    textLabel1_4 = beschriftung(dialog, "textLabel1_4", true);
    fBNAkontrol = benenne(new QLineEdit(dialog), "fBNAkontrol");
    // The typed control number is shown masked, while text() still returns it in clear for
    // starte_bna_sender.
    fBNAkontrol->setEchoMode(QLineEdit::Password);
    QSizePolicy kontrolle(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // With stretch 1 against 0 for its neighbours, this field takes the spare width of the row,
    // and the combo boxes stay near the size of their contents.
    kontrolle.setHorizontalStretch(1);
    fBNAkontrol->setSizePolicy(kontrolle);
    fBNAkontrol->setMinimumWidth(100);
    fBNAkontrol->setCursorPosition(0);
    fBNAkontrol->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The element type is spelled out because the pointers have different classes and could not be
    // deduced as one list type. The order in the list is the order from left to right.
    for (QWidget* w : std::initializer_list<QWidget*>{textLabel1_3, comboJahr, textLabel2, comboBetrieb, textLabel3,
                                                      comboNetzNummer, textLabel1_4, fBNAkontrol})
        horizontalLayout_2->addWidget(w);
    gridLayout_2->addLayout(horizontalLayout_2, 1, 0, 1, 3);

    groupBox1 = benenne(new QGroupBox(dialog), "groupBox1");
    netzeBoxLayout = benenne(new QHBoxLayout(groupBox1), "netzeBoxLayout");
    netzeBoxLayout->setSpacing(6);
    netzeBoxLayout->setContentsMargins(11, 11, 11, 11);
    netzeLayout = benenne(new QGridLayout(), "netzeLayout");
    netzeLayout->setSpacing(6);
    fdateientableView = benenne(new QTableView(groupBox1), "fdateientableView");
    // The table spans four columns, one for each of the four items in the row below it. Another
    // item in that row needs the span raised as well.
    netzeLayout->addWidget(fdateientableView, 0, 0, 1, 4);
    button_BNAZusatz = knopf(groupBox1, "button_BNAZusatz", QSizePolicy::Maximum);
    fBNA_XML = knopf(groupBox1, "fBNA_XML", QSizePolicy::Maximum);
    statusLabel = beschriftung(groupBox1, "statusLabel", false);
    // The label is the widget in this row that expands, which pushes ButtonKonvDaten to the right
    // edge.
    statusLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ButtonKonvDaten = knopf(groupBox1, "ButtonKonvDaten", QSizePolicy::Minimum, QSizePolicy::Fixed);
    netzeLayout->addWidget(button_BNAZusatz, 1, 0);
    netzeLayout->addWidget(fBNA_XML, 1, 1);
    netzeLayout->addWidget(statusLabel, 1, 2);
    netzeLayout->addWidget(ButtonKonvDaten, 1, 3);
    netzeBoxLayout->addLayout(netzeLayout);
    filpushBNADatei = benenne(new QPushButton(groupBox1), "filpushBNADatei");
    // Only the width is limited in practice; 32767 is larger than any height the button can reach
    // on a screen.
    filpushBNADatei->setMaximumSize(30, 32767);
    netzeBoxLayout->addWidget(filpushBNADatei);
    gridLayout_2->addWidget(groupBox1, 2, 0, 1, 3);

    groupBox3 = benenne(new QGroupBox(dialog), "groupBox3");
    // This grid uses columns 0 to 5. The check boxes sit in columns 4 and 5, the certificate
    // button in column 5, and ButtonStatus spans 4 and 5, so they line up on the right. The date
    // and status row spans all six; a further column would need that span changed from 6 to 7.
    gridLayout = benenne(new QGridLayout(groupBox3), "gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    fBNAkonvertsend = benenne(new QPushButton(groupBox3), "fBNAkonvertsend");
    gridLayout->addWidget(fBNAkonvertsend, 0, 0);
    gridLayout->addItem(new QSpacerItem(110, 21, QSizePolicy::Maximum, QSizePolicy::Minimum), 0, 1, 1, 2);
    fBNAcheck = option(groupBox3, "fBNAcheck");
    gridLayout->addWidget(fBNAcheck, 0, 4);
    fVerbosecheck = option(groupBox3, "fVerbosecheck");
    gridLayout->addWidget(fVerbosecheck, 0, 5);
    fBNAreset = benenne(new QPushButton(groupBox3), "fBNAreset");
    gridLayout->addWidget(fBNAreset, 1, 0);
    gridLayout->addItem(new QSpacerItem(69, 16, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    ZeigeCertifikat = knopf(groupBox3, "ZeigeCertifikat", QSizePolicy::Preferred);
    gridLayout->addWidget(ZeigeCertifikat, 1, 5);

    hboxLayout = benenne(new QHBoxLayout(), "hboxLayout");
    hboxLayout->setSpacing(6);
    textLabel5 = beschriftung(groupBox3, "textLabel5", false);
    tdatumEdit = anzeige(groupBox3, "tdatumEdit", QSizePolicy::Minimum, 100);
    textLabel6 = beschriftung(groupBox3, "textLabel6", true);
    transaktionsmummerEdit = anzeige(groupBox3, "transaktionsmummerEdit", QSizePolicy::Expanding, 220);
    transaktionsmummerEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusButton = benenne(new QPushButton(groupBox3), "statusButton");
    // Wide enough for the status texts of the BNetzA.
    statusEdit = anzeige(groupBox3, "statusEdit", QSizePolicy::Expanding, 220);
    // Replaces the policy that anzeige has just set; the minimum width of 220 stays. The stretch
    // of 1 gives the status text the spare width ahead of the transaction number, which expands
    // too but has stretch 0.
    QSizePolicy status(QSizePolicy::Expanding, QSizePolicy::Fixed);
    status.setHorizontalStretch(1);
    statusEdit->setSizePolicy(status);
    for (QWidget* w : std::initializer_list<QWidget*>{textLabel5, tdatumEdit, textLabel6, transaktionsmummerEdit,
                                                      statusButton, statusEdit})
        hboxLayout->addWidget(w);
    hboxLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(hboxLayout, 2, 0, 1, 6);
    ButtonDaten = benenne(new QPushButton(groupBox3), "ButtonDaten");
    gridLayout->addWidget(ButtonDaten, 3, 0, 1, 2);
    gridLayout->addItem(new QSpacerItem(550, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
    ButtonStatus = benenne(new QPushButton(groupBox3), "ButtonStatus");
    gridLayout->addWidget(ButtonStatus, 3, 4, 1, 2);
    gridLayout_2->addWidget(groupBox3, 3, 0, 1, 3);

    gridLayout_2->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 2);
    buttonHelp = benenne(new QPushButton(dialog), "buttonHelp");
    buttonHelp->setAutoDefault(true);
    gridLayout_2->addWidget(buttonHelp, 5, 0);
    // The expanding spacer in column 1 holds the help button at the left edge and the closing
    // button at the right.
    gridLayout_2->addItem(new QSpacerItem(641, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 1);
    buttonOk = benenne(new QPushButton(dialog), "buttonOk");
    buttonOk->setAutoDefault(true);
    gridLayout_2->addWidget(buttonOk, 5, 2);

    // Must come after the last widget has been created, because it dereferences the member
    // pointers without a check.
    retranslateUi(dialog);
    // Enter triggers the closing button unless another auto-default button has the focus; that one
    // is then pressed instead.
    buttonOk->setDefault(true);
    // Qt connects only slots named on_, object name, underscore and signal here. The slots
    // declared in CGasBNAKonvert do not follow this pattern, so their connections have to be made
    // explicitly.
    QMetaObject::connectSlotsByName(dialog);
}

// Can run again after a change of language, since it creates nothing and leaves entered values and
// selections alone. It also sets statusLabel, so a status text shown there is overwritten and has
// to be set anew afterwards.
void Ui_BNAGasKonvert::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_form("Export BNA"));
    dialog->setToolTip(QString());
    dirBNApushButton->setText(tr_form("BNetzA-Ausgabeordner"));
    dirBNApushButton->setToolTip(tr_form("Auswahl des BNA Ausgabeordners"));
    textLabel1_3->setText(tr_form("Berichtsjahr"));
    textLabel2->setText(tr_form("Betriebsnummer"));
    textLabel3->setText(tr_form("Netzbereich"));
    textLabel3->setToolTip(tr_form("Netznummer bei der BNetzA"));
    textLabel1_4->setText(tr_form("Kontrollnummer"));
    fBNAkontrol->setToolTip(QString());
    groupBox1->setTitle(tr_form("Netze"));
    button_BNAZusatz->setText(tr_form("BNetzA Zusatzdaten"));
    button_BNAZusatz->setToolTip(tr_form("Eingabe der Zusatzdaten"));
    fBNA_XML->setText(tr_form("Konvertieren in BNetzA Format"));
    fBNA_XML->setToolTip(tr_form("Ausführen des Konvertierungsvorganges"));
    statusLabel->setText(tr_form("textLabel1"));
    ButtonKonvDaten->setText(tr_form("Zeige BNA-Daten"));
    ButtonKonvDaten->setToolTip(tr_form("Achtung kann dauern!!"));
    filpushBNADatei->setText(tr_form("..."));
    filpushBNADatei->setToolTip(tr_form("Auswahl eines Netzes"));
    groupBox3->setTitle(tr_form("Datenübertragung an die BNetzA"));
    fBNAkonvertsend->setText(tr_form("Übertragen an BNetzA"));
    fBNAkonvertsend->setToolTip(tr_form("Senden der Daten an BNetzA"));
    fBNAcheck->setText(tr_form("Testoption"));
    fBNAcheck->setToolTip(tr_form("Beim Senden: wenn gesetzt, werden die Daten bei der BNA verworfen."));
    fVerbosecheck->setText(tr_form("Verbose"));
    fVerbosecheck->setToolTip(tr_form("Detailiertes Protokoll mit dem Webservice"));
    fBNAreset->setText(tr_form("Reset"));
    fBNAreset->setToolTip(tr_form("Bereits gesendete Daten bei BNetzA löschen."));
    ZeigeCertifikat->setText(tr_form("Zeige Zertifikat"));
    ZeigeCertifikat->setToolTip(tr_form("Anzeigen des Verschlüsselungs Zertifikates der BNetzA"));
    textLabel5->setText(tr_form("Datum"));
    tdatumEdit->setToolTip(tr_form("Datum der Datenübertragung an BNetzA"));
    textLabel6->setText(tr_form("Transaktionsnummer"));
    statusButton->setText(tr_form("BNetzA Status"));
    statusButton->setToolTip(tr_form("Status der Transaktion bei der BNetzA abfragen"));
    statusEdit->setToolTip(tr_form("Status der Vorprüfung durch die BNetzA "));
    ButtonDaten->setText(tr_form("Zeige übertragene Daten"));
    ButtonDaten->setToolTip(tr_form("Achtung kann dauern!!"));
    ButtonStatus->setText(tr_form("Zeige BNetzA Prüfprotokoll"));
    buttonHelp->setText(tr_form("&Hilfe"));
    // The shortcut has to follow setText, because setText replaces the button's shortcut with the
    // one derived from the ampersand. Both strings are translated separately: a translation that
    // moves the marked letter must change "Alt+H" to match.
    buttonHelp->setShortcut(QKeySequence(tr_form("Alt+H")));
    buttonOk->setText(tr_form("&Schliessen"));
    buttonOk->setShortcut(QKeySequence(tr_form("Alt+S")));
}
