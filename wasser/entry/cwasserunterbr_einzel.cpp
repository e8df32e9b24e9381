#include "wasser/entry/cwasserunterbr_einzel.h"

#include "wasser/entry/cwasserunterbr_widget.h"
#include "wasser/entry/cwasserunterbrechcontainerwidget.h"
#include "wasser/entry/cwasserunterbrechungmodus.h"
#include "wasser/entry/cwasservu_liste.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"

#include "foundation/gui/formularhilfen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

#include <new>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("Unterbr_Einzel", text); }

}  // namespace

CWasserUnterbr_Einzel::CWasserUnterbr_Einzel(QWidget* parent, const CQString&, bool, Qt::WindowFlags,
                                             CWasserVersorgungsstufen* astufe,
                                             CWasserUnterbrechContainerWidget* acontainer, QWidget* aform)
    : QDialog(parent)
{
    if (!astufe) throw std::bad_alloc();
    setAttribute(Qt::WA_DeleteOnClose);
    baue_formular();
    fstufe = astufe;
    fstoerung = astufe->gib_stoerung();
    faufrufer = acontainer;
    fform = aform;

    auto* raster = new QGridLayout(frame);
    fcontainer = new CWasserUnterbrechContainerWidget(frame, CQString("CWasserUnterbrechcontainerwidget"),
                                                      Qt::WindowFlags(), fstoerung, true);
    fmodus = new CWasserUnterbrechungModusStd(raster, frame, fcontainer);
    // The mode belongs to the dialog.
    fmodus->setParent(this);
    fmodus->setze_stoerung(fstoerung, fstufe, fform);
    fcontainer->setze_modus(fmodus);

    const bool schreibbar = !fstoerung->ist_schreibgeschuetzt();
    setze_eingaben_aktiv(this, schreibbar);
    if (fmodus->gib_anzahl() > 0) fmodus->gib_item(0)->setze_schreibgeschuetzt(schreibbar);
    buttonCancel->setEnabled(true);
    connect(fmodus, &CWasserUnterbrechungModus::schliesse_widget_signal, this, &CWasserUnterbr_Einzel::SchliessenSlot);
    connect(buttonCancel, &QPushButton::clicked, this, &CWasserUnterbr_Einzel::SchliessenSlot);
    // The form's size is a minimum under the platform font.
    const QSize noetig = sizeHint();
    resize(qMax(808, noetig.width()), qMax(227, noetig.height()));
}

void CWasserUnterbr_Einzel::baue_formular()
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
    gridLayout->addWidget(frame, 0, 0, 1, 6);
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
    buttonCancel->setShortcut(QKeySequence(tr_form("Alt+S")));
    buttonCancel->setMinimumSize(80, 25);
    buttonCancel->setDefault(true);
    gridLayout->addWidget(buttonCancel, 1, 5);
}

void CWasserUnterbr_Einzel::SchliessenSlot()
{
    if (fstoerung && !fstoerung->ist_schreibgeschuetzt() && faufrufer) {
        if (auto* modus = dynamic_cast<CWasserUnterbrechungModusStd*>(faufrufer->gib_modus())) {
            if (modus->gib_summenblock()) modus->gib_summenblock()->aktualisiere();
            if (modus->gib_vu_liste()) modus->gib_vu_liste()->fuelle_tabelle();
        }
    }
    close();
}
