/*
 * Builds the fixed part of the dialog for one interruption stage: a frame above a single row of
 * button, check boxes and close button. The constructor leaves the frame empty; the template
 * subclass then lays its own grid into it, shows the stage there, switches the inputs and connects
 * the close button to SchliessenSlot. The check boxes and beginnButton get no connection here.
 */
#include "sektor/csektorunterbr_einzel.h"

#include "foundation/steuer/einstellungswerte.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QSpacerItem>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("Unterbr_Einzel", text); }

}  // namespace

// Only E_NEIN switches this off; whatever else the setting yields counts as on.
bool gib_auto_vu_ende_einstellung() { return gib_ebool_einstellung("/Orvesta/Auto_VUEnde") != E_NEIN; }

CSektorUnterbr_Einzel::CSektorUnterbr_Einzel(QWidget* eltern, int rahmen_spalten) : QDialog(eltern)
{
    // Closing also deletes the dialog, so it has to be created with new and must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    baue_formular(rahmen_spalten);
}

void CSektorUnterbr_Einzel::baue_formular(int rahmen_spalten)
{
    setObjectName(QStringLiteral("Unterbr_Einzel"));
    setWindowTitle(tr_form("Versorgungsunterbrechung modifizieren"));
    resize(808, 227);
    setMinimumSize(400, 180);
    setSizeGripEnabled(false);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // The row below uses columns 0 to 5, so a span of 6 covers its full width and a smaller one
    // ends the frame further left.
    gridLayout->addWidget(frame, 0, 0, 1, rahmen_spalten);
    beginnButton = new QPushButton(tr_form("Störungsbeginn übernehmen"), this);
    beginnButton->setObjectName(QStringLiteral("beginnButton"));
    gridLayout->addWidget(beginnButton, 1, 0);
    endzeitBox = new QCheckBox(tr_form("Automatisches Mitnehmen des VU-Endes"), this);
    endzeitBox->setObjectName(QStringLiteral("endzeitBox"));
    endzeitBox->setToolTip(tr_form("Beim Verändern des Beginns automatisches Mitnehmen des Endes (konstante VU-Dauer)\n"
                                   "Siehe Einstellungen"));
    gridLayout->addWidget(endzeitBox, 1, 1);
    ohneEndzeitBox = new QCheckBox(tr_form("Endzeit NICHT übernehmen"), this);
    ohneEndzeitBox->setObjectName(QStringLiteral("ohneEndzeitBox"));
    ohneEndzeitBox->setToolTip(tr_form("In diesem Fall bleibt bei den modifizierten VU-Stufen die Endzeit erhalten, bzw. "
                                       "wird automatisch korrigiert (Dauer bleibt erhalten)"));
    gridLayout->addWidget(ohneEndzeitBox, 1, 2);
    mitZeitenBox = new QCheckBox(tr_form("Zeiten übernehmen"), this);
    mitZeitenBox->setObjectName(QStringLiteral("mitZeitenBox"));
    mitZeitenBox->setToolTip(tr_form("In diesem Fall werden die Zeiten (Anfang und Ende) modifiziert."));
    gridLayout->addWidget(mitZeitenBox, 1, 3);
    gridLayout->addItem(new QSpacerItem(480, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    buttonCancel = new QPushButton(tr_form("&Schließen"), this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    // Has to follow the text: a text with & installs its own mnemonic, which this shortcut
    // replaces.
    buttonCancel->setShortcut(QKeySequence(tr_form("Alt+S")));
    buttonCancel->setMinimumSize(80, 25);
    buttonCancel->setAutoDefault(true);
    buttonCancel->setDefault(true);
    gridLayout->addWidget(buttonCancel, 1, 5);
}

void CSektorUnterbr_Einzel::SchliessenSlot() { close(); }

void CSektorUnterbr_Einzel::passe_groesse_an(int breite, int hoehe)
{
    // The hint reflects what the layouts hold now, so call this once the content is in place.
    // Asked for 600 x 300 with a hint of 650 x 250, the dialog becomes 650 x 300.
    const QSize noetig = sizeHint();
    resize(qMax(breite, noetig.width()), qMax(hoehe, noetig.height()));
}
