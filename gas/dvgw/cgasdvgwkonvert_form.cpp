/*
 * Builds the widgets of the DVGW transfer dialog and gives them their texts. setupUi creates
 * everything through the small helpers below, places it in an outer grid of 11 columns with two
 * group boxes that have grids of their own, and then calls retranslateUi, since the buttons and
 * labels are created without text. Connecting slots by object name comes last because it needs the
 * finished, named widgets. The widgets belong to their Qt parents, so the pointers kept in the
 * form are for access and not for deletion.
 */
#include "gas/dvgw/cgasdvgwkonvert_form.h"

#include "evaluations/transfer/netzregeln.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace {

// The context has to match the one in the translation files, otherwise the German source text is
// shown. The text is read as UTF-8, so this source must stay in that encoding for the umlauts.
QString tr_form(const char* text) { return QCoreApplication::translate("DVGWGasKonvert", text); }

// Returns the same pointer with its own type, so an object can be created, named and assigned in
// one expression. It works for layouts as well as widgets; ownership is not touched.
template <class T>
T* benenne(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The height stays fixed and only the width follows the given policy. The caption comes later from
// retranslateUi, so a new button needs an entry there too.
QPushButton* knopf(QWidget* eltern, const char* name, QSizePolicy::Policy h = QSizePolicy::Preferred)
{
    auto* k = benenne(new QPushButton(eltern), name);
    k->setSizePolicy(h, QSizePolicy::Fixed);
    return k;
}

// A display field: being disabled, it takes no typing and is skipped by the Tab key, while code
// can still set its text.
QLineEdit* datumsfeld(QWidget* eltern, const char* name)
{
    auto* f = benenne(new QLineEdit(eltern), name);
    f->setEnabled(false);
    f->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Wide enough for a date and time in the system's short format (the status texts).
    const QString muster =
        QLocale::system().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    // The frame counts on both sides and 8 pixels are spare. A sample text 110 wide with a frame
    // of 1 gives 110 + 2 + 8 = 120; one 80 wide gives 90 and is raised to 100. The width is
    // measured once, with the font the field has at creation.
    const int rahmen = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f);
    f->setMinimumWidth(qMax(100, f->fontMetrics().horizontalAdvance(muster) + 2 * rahmen + 8));
    return f;
}

QLabel* datumslabel(QWidget* eltern, const char* name, QSizePolicy::Policy h)
{
    auto* l = benenne(new QLabel(eltern), name);
    l->setSizePolicy(h, QSizePolicy::Preferred);
    return l;
}

// Plain draws the line in the foreground colour without a 3D effect, so its thickness is just the
// line width, which a caller can raise as is done for line_5.
QFrame* trennlinie(QWidget* eltern, const char* name)
{
    auto* l = benenne(new QFrame(eltern), name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    return l;
}

// Starts from a copy of the given palette and replaces four colour roles; the other roles, such as
// the background, keep the values of the base. The replaced colours are fixed and do not follow
// the base palette.
QPalette schalterpalette(const QPalette& basis)
{
    QPalette p(basis);
    const QColor schwarz(0, 0, 0);
    const QColor grau(120, 120, 120);
    const QColor schatten(105, 105, 105);
    const QColor weiss(255, 255, 255);
    // Active and inactive windows share these three colours, so the text does not change when the
    // dialog loses focus. HighlightedText differs between the two groups and is therefore set
    // separately below.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, schwarz);
        p.setColor(g, QPalette::Text, schwarz);
        p.setColor(g, QPalette::Shadow, schatten);
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, grau);
    p.setColor(QPalette::Disabled, QPalette::Text, grau);
    p.setColor(QPalette::Disabled, QPalette::Shadow, schwarz);
    p.setColor(QPalette::Active, QPalette::HighlightedText, weiss);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, weiss);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, schwarz);
    return p;
}

}  // namespace

// Nothing is stored here: the control text is asked for on each call. The checkbox caption,
// however, takes the address over only when retranslateUi runs.
QString gib_dvgw_testsystem_adresse() { return lies_steuertext(CQString("/DVGW/Soap_ent")); }

// Must run once, before any widget pointer of the form is used. A second call on the same dialog
// would create a second set of widgets and redirect the pointers to it.
void Ui_DVGWGasKonvert::setupUi(QDialog* dialog)
{
    // A name the caller has already set is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("DVGWGasKonvert"));
    dialog->resize(740, 583);
    dialog->setMinimumSize(740, 575);
    dialog->setSizeGripEnabled(true);
    // Passing the dialog as parent installs this grid as its layout. Columns 0 to 10 are used: row
    // 0 fills them with 3 + 8, the group boxes span all 11, and the bottom row takes 2 + 8 + 1. A
    // widget in a new column means adjusting these spans.
    gridLayout_3 = benenne(new QGridLayout(dialog), "gridLayout_3");
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);

    // Rows 0 and 1.
    dirDVGWpushButton = benenne(new QPushButton(dialog), "dirDVGWpushButton");
    dirDVGWpushButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout_3->addWidget(dirDVGWpushButton, 0, 0, 1, 3);
    edirDVGWtext = benenne(new QLineEdit(dialog), "edirDVGWtext");
    // The folder is shown but cannot be typed in; the button to its left is the control for
    // choosing it.
    edirDVGWtext->setEnabled(false);
    edirDVGWtext->setMaxLength(1024);
    edirDVGWtext->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // One policy for the folder, user and password fields. The stretch of 1 gives them first call
    // on spare width when the dialog is widened. setSizePolicy copies the object, so later changes
    // to it would not reach fields already set.
    QSizePolicy breit(QSizePolicy::Expanding, QSizePolicy::Fixed);
    breit.setHorizontalStretch(1);
    edirDVGWtext->setSizePolicy(breit);
    gridLayout_3->addWidget(edirDVGWtext, 0, 3, 1, 8);
    textLabel1_3 = benenne(new QLabel(dialog), "textLabel1_3");
    gridLayout_3->addWidget(textLabel1_3, 1, 0, 1, 1);
    comboJahr = new CComboBox(dialog, CQString());
    comboJahr->setObjectName(QStringLiteral("comboJahr"));
    // QComboBox applies this only to entries typed by the user. Code that fills the list can still
    // insert the same year twice and has to clear or check it itself.
    comboJahr->setDuplicatesEnabled(false);
    gridLayout_3->addWidget(comboJahr, 1, 1, 1, 3);
    textLabel2 = benenne(new QLabel(dialog), "textLabel2");
    textLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_3->addWidget(textLabel2, 1, 4, 1, 1);
    comboBetrieb = new CComboBox(dialog, CQString());
    comboBetrieb->setObjectName(QStringLiteral("comboBetrieb"));
    comboBetrieb->setDuplicatesEnabled(false);
    gridLayout_3->addWidget(comboBetrieb, 1, 5, 1, 1);
    labeluser = benenne(new QLabel(dialog), "labeluser");
    labeluser->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    gridLayout_3->addWidget(labeluser, 1, 6, 1, 1);
    fDVGWuser = benenne(new QLineEdit(dialog), "fDVGWuser");
    fDVGWuser->setSizePolicy(breit);
    gridLayout_3->addWidget(fDVGWuser, 1, 7, 1, 1);
    textLabel1_4 = benenne(new QLabel(dialog), "textLabel1_4");
    textLabel1_4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_3->addWidget(textLabel1_4, 1, 8, 1, 1);
    fDVGWpass = benenne(new QLineEdit(dialog), "fDVGWpass");
    // Hides the characters on screen only; text() still returns the password in plain form.
    fDVGWpass->setEchoMode(QLineEdit::Password);
    fDVGWpass->setMinimumWidth(100);
    fDVGWpass->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fDVGWpass->setCursorPosition(0);
    fDVGWpass->setSizePolicy(breit);
    gridLayout_3->addWidget(fDVGWpass, 1, 9, 1, 2);

    // Contact group.
    kontaktBox = benenne(new QGroupBox(dialog), "kontaktBox");
    gridLayout_2 = benenne(new QGridLayout(kontaktBox), "gridLayout_2");
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    LName = benenne(new QLabel(kontaktBox), "LName");
    LName->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    gridLayout_2->addWidget(LName, 0, 0, 1, 1);
    fNameE = new CLineEdit(kontaktBox, CQString());
    fNameE->setObjectName(QStringLiteral("fNameE"));
    // Both contact fields sit in column 1, so this minimum also widens the phone field.
    fNameE->setMinimumWidth(400);
    gridLayout_2->addWidget(fNameE, 0, 1, 1, 1);
    LTelefon = benenne(new QLabel(kontaktBox), "LTelefon");
    LTelefon->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    gridLayout_2->addWidget(LTelefon, 1, 0, 1, 1);
    fTelefonE = new CLineEdit(kontaktBox, CQString());
    fTelefonE->setObjectName(QStringLiteral("fTelefonE"));
    gridLayout_2->addWidget(fTelefonE, 1, 1, 1, 1);
    gridLayout_3->addWidget(kontaktBox, 2, 0, 1, 11);

    // Transfer group.
    sendenBox = benenne(new QGroupBox(dialog), "sendenBox");
    sendenBox->setFlat(false);
    sendenBox->setMinimumWidth(730);
    sendenBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout = benenne(new QGridLayout(sendenBox), "gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    QWidget* s = sendenBox;
    // Builds one transfer row over the ten columns of the group's grid: send button in 0 and 1,
    // label in 2 and 3, date in 4 to 6, read button in 7 to 9. The pointers are passed by
    // reference because the new widgets are stored in the form's members through them. The strings
    // become the object names and should equal the member names.
    auto datenzeile = [&](int zeile, QPushButton*& senden, const char* sname, QSizePolicy::Policy shp,
                          QLabel*& lbl, const char* lname, QSizePolicy::Policy lhp, QLineEdit*& datum,
                          const char* dname, QPushButton*& lesen, const char* rname) {
        // Creation order is also the default Tab order, so focus moves from the send button to the
        // read button of the same row and then on to the next row.
        senden = knopf(s, sname, shp);
        gridLayout->addWidget(senden, zeile, 0, 1, 2);
        lbl = datumslabel(s, lname, lhp);
        gridLayout->addWidget(lbl, zeile, 2, 1, 2);
        datum = datumsfeld(s, dname);
        gridLayout->addWidget(datum, zeile, 4, 1, 3);
        lesen = knopf(s, rname);
        gridLayout->addWidget(lesen, zeile, 7, 1, 3);
    };
    // Rows 0 to 3 hold the inventory data: house connections, pipes up to 16 bar, pipes above 16
    // bar and gas installations. The order on screen comes from the row number, not from the order
    // of the members.
    datenzeile(0, Sende_BestandHA, "Sende_BestandHA", QSizePolicy::MinimumExpanding, textLabel5, "textLabel5",
               QSizePolicy::Preferred, Datum_BestandHA, "Datum_BestandHA", Lese_BestandHA, "Lese_BestandHA");
    Sende_BestandHA->setMinimumWidth(225);
    datenzeile(1, Sende_BestandDsoLe16, "Sende_BestandDsoLe16", QSizePolicy::Preferred, textLabel5_5, "textLabel5_5",
               QSizePolicy::Preferred, Datum_BestandDsoLe16, "Datum_BestandDsoLe16", Lese_BestandDsoLe16,
               "Lese_BestandDsoLe16");
    datenzeile(2, Sende_BestandDsoGt16, "Sende_BestandDsoGt16", QSizePolicy::Preferred, textLabel5_4, "textLabel5_4",
               QSizePolicy::Preferred, Datum_BestandDsoGt16, "Datum_BestandDsoGt16", Lese_BestandDsoGt16,
               "Lese_BestandDsoGt16");
    Sende_BestandDsoGt16->setMinimumWidth(225);
    datenzeile(3, Sende_BestandGasTechnischeAnlagen, "Sende_BestandGasTechnischeAnlagen", QSizePolicy::Preferred,
               textLabel5_6, "textLabel5_6", QSizePolicy::Minimum, Datum_BestandGasTechnischeAnlagen,
               "Datum_BestandGasTechnischeAnlagen", Lese_BestandGasTechnischeAnlagen,
               "Lese_BestandGasTechnischeAnlagen");
    line_4 = trennlinie(s, "line_4");
    gridLayout->addWidget(line_4, 4, 0, 1, 10);
    // The first event row has all four parts; its right button lists the reported events. The two
    // rows after it have only that list button.
    datenzeile(5, Sende_EreignisHausanschluss, "Sende_EreignisHausanschluss", QSizePolicy::Preferred, textLabel5_7,
               "textLabel5_7", QSizePolicy::Minimum, Datum_EreignisHausanschluss, "Datum_EreignisHausanschluss",
               LeseHausanschluss, "LeseHausanschluss");
    // Fills columns 0 to 6, where the other rows have button, label and date, so the list button
    // lines up under the read buttons. The grid takes ownership of the spacer.
    spacer_gta = new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_gta, 6, 0, 1, 7);
    LeseGasTechnischeAnlage = knopf(s, "LeseGasTechnischeAnlage");
    gridLayout->addWidget(LeseGasTechnischeAnlage, 6, 7, 1, 3);
    spacer_kunde = new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_kunde, 7, 0, 1, 7);
    LeseKundenanlage = knopf(s, "LeseKundenanlage");
    gridLayout->addWidget(LeseKundenanlage, 7, 7, 1, 3);
    line = trennlinie(s, "line");
    gridLayout->addWidget(line, 8, 0, 1, 10);

    // Row 10 has to fit a transaction number as well, so it does not use datenzeile: its date
    // takes column 4 alone, the caption 5 and 6, the number 7 and 8, and the read button column 9.
    // Row numbers left out, such as 9 and 11, are simply empty and take no height.
    Sende_BNADaten = knopf(s, "Sende_BNADaten");
    gridLayout->addWidget(Sende_BNADaten, 10, 0, 1, 2);
    label = benenne(new QLabel(s), "label");
    gridLayout->addWidget(label, 10, 5, 1, 2);
    // Holds a transaction number, not a date; the helper is used for its disabled state and its
    // minimum width.
    TransNr = datumsfeld(s, "TransNr");
    gridLayout->addWidget(TransNr, 10, 7, 1, 2);
    Lese_VuGas = knopf(s, "Lese_VuGas");
    gridLayout->addWidget(Lese_VuGas, 10, 9, 1, 1);
    Sende_Oderierung = knopf(s, "Sende_Oderierung");
    gridLayout->addWidget(Sende_Oderierung, 12, 0, 1, 2);
    spacer_odo = new QSpacerItem(322, 23, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer_odo, 12, 7, 1, 3);
    Rufe_Freigabe = knopf(s, "Rufe_Freigabe");
    gridLayout->addWidget(Rufe_Freigabe, 16, 7, 1, 3);
    line_5 = trennlinie(s, "line_5");
    line_5->setLineWidth(2);
    gridLayout->addWidget(line_5, 18, 0, 1, 10);
    SOAPInfo = benenne(new QLabel(s), "SOAPInfo");
    gridLayout->addWidget(SOAPInfo, 19, 0, 1, 10);
    // Created without a parent; it gets its owner when addLayout puts it into the grid below. The
    // checkboxes are children of the group box from the start, so the layout only positions them.
    horizontalLayout = benenne(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->setSpacing(6);
    fVerbosecheck = benenne(new QCheckBox(s), "fVerbosecheck");
    fVerbosecheck->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    fVerbosecheck->setPalette(schalterpalette(fVerbosecheck->palette()));
    horizontalLayout->addWidget(fVerbosecheck);
    fTestsystem = benenne(new QCheckBox(s), "fTestsystem");
    fTestsystem->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    fTestsystem->setPalette(schalterpalette(fTestsystem->palette()));
    horizontalLayout->addWidget(fTestsystem);
    // Takes the spare width between the two checkboxes and the certificate button, which pushes
    // the button to the right edge.
    spacer_optionen = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(spacer_optionen);
    ZeigeCertifikat = knopf(s, "ZeigeCertifikat");
    horizontalLayout->addWidget(ZeigeCertifikat);
    gridLayout->addLayout(horizontalLayout, 20, 0, 1, 10);
    // From here on the widgets are created out of row order: rows 14, 16, 12 and 10 are completed
    // by their coordinates. The look is not affected, but Pruefe_Status follows ZeigeCertifikat in
    // the default Tab order although it stands above it.
    line_3 = trennlinie(s, "line_3");
    gridLayout->addWidget(line_3, 14, 0, 1, 10);
    Pruefe_Status = knopf(s, "Pruefe_Status");
    gridLayout->addWidget(Pruefe_Status, 16, 0, 1, 2);
    Datum_Status = datumsfeld(s, "Datum_Status");
    gridLayout->addWidget(Datum_Status, 16, 4, 1, 3);
    textLabel9 = datumslabel(s, "textLabel9", QSizePolicy::Minimum);
    gridLayout->addWidget(textLabel9, 16, 2, 1, 1);
    Datum_Odorierung = datumsfeld(s, "Datum_Odorierung");
    gridLayout->addWidget(Datum_Odorierung, 12, 4, 1, 3);
    textLabelodo = datumslabel(s, "textLabelodo", QSizePolicy::Minimum);
    gridLayout->addWidget(textLabelodo, 12, 2, 1, 1);
    Datum_BNADaten = datumsfeld(s, "Datum_BNADaten");
    gridLayout->addWidget(Datum_BNADaten, 10, 4, 1, 1);
    textLabel6 = datumslabel(s, "textLabel6", QSizePolicy::Minimum);
    gridLayout->addWidget(textLabel6, 10, 2, 1, 1);
    gridLayout_3->addWidget(sendenBox, 3, 0, 1, 11);

    // Bottom rows.
    spacer_unten = new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_3->addItem(spacer_unten, 4, 0, 1, 1);
    buttonHelp = benenne(new QPushButton(dialog), "buttonHelp");
    buttonHelp->setAutoDefault(true);
    gridLayout_3->addWidget(buttonHelp, 5, 0, 1, 2);
    spacer_knoepfe = new QSpacerItem(641, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_3->addItem(spacer_knoepfe, 5, 2, 1, 8);
    buttonOk = benenne(new QPushButton(dialog), "buttonOk");
    buttonOk->setAutoDefault(true);
    gridLayout_3->addWidget(buttonOk, 5, 10, 1, 1);

    // Needs every widget created above, because it uses their pointers without a null check.
    retranslateUi(dialog);
    // Enter closes the dialog through this button unless another auto-default button, such as the
    // help button, has the focus.
    buttonOk->setDefault(true);
    // Connects slots of the dialog named on_<object name>_<signal>. The slots declared in
    // CGasDVGWKonvert do not follow that pattern, so this call connects none of them and they need
    // explicit connections.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets captions, tool tips, status tips and shortcuts and leaves the contents of the input and
// date fields alone, so it can run again after a language change. It requires a completed setupUi.
void Ui_DVGWGasKonvert::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_form("Export DVGW"));
    dirDVGWpushButton->setText(tr_form("DVGW-Ausgabeordner"));
    dirDVGWpushButton->setToolTip(tr_form("Auswahl des DVGW Ausgabeordners"));
    textLabel1_3->setText(tr_form("Berichtsjahr"));
    textLabel2->setText(tr_form("Netzbetreiber"));
    labeluser->setText(tr_form("Benutzername"));
    textLabel1_4->setText(tr_form("Passwort"));
    kontaktBox->setTitle(tr_form("Ansprechpartner für DVGW"));
    kontaktBox->setToolTip(
        tr_form("Ansprechpartner für die DVGW für nicht sofort-meldigepflichtige \"Ereignisse Hausanschluss\""));
    LName->setText(tr_form("Name"));
    LTelefon->setText(tr_form("Telefon"));
    sendenBox->setTitle(tr_form("Datenübertragung an DVGW"));
    // All eight date labels share one caption, so a single translation entry serves them. A new
    // date row has to be added to this list or its label stays empty.
    for (QLabel* l : {textLabel5, textLabel5_5, textLabel5_4, textLabel5_6, textLabel5_7, textLabel6, textLabelodo,
                      textLabel9})
        l->setText(tr_form("Datum"));
    // Datum_Status is left out because its date means a successful check and not a transfer; it
    // gets its own tool tip below, as does the transaction number.
    for (QLineEdit* f : {Datum_BestandHA, Datum_BestandDsoLe16, Datum_BestandDsoGt16,
                         Datum_BestandGasTechnischeAnlagen, Datum_EreignisHausanschluss, Datum_BNADaten,
                         Datum_Odorierung})
        f->setToolTip(tr_form("Datum der Datenübertragung an DVGW"));
    Sende_BestandHA->setText(tr_form("Melde Bestandsdaten Hausanschlüsse"));
    Lese_BestandHA->setText(tr_form("Lese Bestandsdaten Hausanschlüsse"));
    Sende_BestandDsoLe16->setText(tr_form("Melde Bestandsdaten Gasleitungen <= 16 bar"));
    Lese_BestandDsoLe16->setText(tr_form("Lese Bestandsdaten Gasleitungen <= 16 bar"));
    Sende_BestandDsoGt16->setText(tr_form("Melde Bestandsdaten Gasleitungen > 16 bar"));
    Lese_BestandDsoGt16->setText(tr_form("Lese Bestandsdaten Gasleitungen > 16 bar"));
    Sende_BestandGasTechnischeAnlagen->setText(tr_form("Melde Bestandsdaten gastechnische Anlagen"));
    Lese_BestandGasTechnischeAnlagen->setText(tr_form("Lese Bestandsdaten gastechnische Anlagen"));
    Sende_EreignisHausanschluss->setText(tr_form("Melde Ereignisse Hausanschluss"));
    Sende_EreignisHausanschluss->setStatusTip(tr_form("Jahresmeldung der NICHT meldepflichtigen Ereignisse"));
    LeseHausanschluss->setText(tr_form("Lese Ereignisse Hausanschlüsse"));
    LeseHausanschluss->setToolTip(tr_form("Zeige eine Liste der DVGW gemeldeten Ereignisse Hausanschluss"));
    LeseGasTechnischeAnlage->setText(tr_form("Lese Ereignisse gastechnische Anlagen"));
    LeseGasTechnischeAnlage->setToolTip(tr_form("Zeige eine Liste der DVGW gemeldeten Ereignisse gastechnische Anlage"));
    LeseKundenanlage->setText(tr_form("Lese Ereignisse Kundenanlagen"));
    LeseKundenanlage->setToolTip(tr_form("Zeige eine Liste der DVGW gemeldeten Ereignisse Kundenanlage"));
    Sende_BNADaten->setText(tr_form("Melde VuGas"));
    Sende_BNADaten->setStatusTip(tr_form("Jahresmeldung GAS VU (BNA-Daten)"));
    label->setText(tr_form("Transaktionsnummer"));
    TransNr->setToolTip(tr_form("Transaktionsnummer der Datenübertragung an DVGW"));
    Lese_VuGas->setText(tr_form("Zeige VuGas"));
    Lese_VuGas->setStatusTip(tr_form("Anzeigen der GAS VU (BNA-Daten) die an DVGW übertragen wurden"));
    Sende_Oderierung->setText(tr_form("Melde Odorierung"));
    Sende_Oderierung->setStatusTip(tr_form("Jahresmeldung Odorierungsdaten"));
    Pruefe_Status->setText(tr_form("Prüfe Status"));
    // The tool tip only states the condition. The button is created enabled here, so the dialog
    // has to disable it while data are still outstanding.
    Pruefe_Status->setToolTip(tr_form("Prüfen ob die Meldungen im DVGW Webinterface freigegeben werden können - "
                                      "Funktion nur möglich, wenn alle Daten an DVGW übertragen wurden."));
    Datum_Status->setToolTip(tr_form("Datum der Statusprüfung (erfolgreich)"));
    Rufe_Freigabe->setText(tr_form("Meldungen freigeben"));
    Rufe_Freigabe->setToolTip(tr_form("Netz- und Schadensmeldungen im DVGW Webinterface freigeben  - Funktion nur "
                                      "möglich, wenn Status Prüfung erfolgreich."));
    // A placeholder. Running retranslateUi again puts it back over whatever the label showed, so
    // the SOAP information must then be written once more.
    SOAPInfo->setText(tr_form("TextLabel"));
    fVerbosecheck->setText(tr_form("Verbose"));
    fVerbosecheck->setToolTip(tr_form("Detailiertes Protokoll mit dem Webservice"));
    // The address is joined on after translation, so the translation key does not depend on the
    // configuration.
    fTestsystem->setText(tr_form("Verwende Testsystem") + QStringLiteral("  (%1)").arg(gib_dvgw_testsystem_adresse()));
    ZeigeCertifikat->setText(tr_form("Zeige Zertifikat"));
    ZeigeCertifikat->setToolTip(tr_form("Anzeigen des Verschlüsselungs Zertifikates der DVGW"));
    buttonHelp->setText(tr_form("&Hilfe"));
    // setText derives a shortcut from the ampersand and replaces the one set before, so
    // setShortcut has to follow it. The key is translatable too and should match the marked letter
    // of the translated caption, as H does in "&Hilfe".
    buttonHelp->setShortcut(QKeySequence(tr_form("Alt+H")));
    buttonOk->setText(tr_form("&Schliessen"));
    buttonOk->setShortcut(QKeySequence(tr_form("Alt+S")));
}
