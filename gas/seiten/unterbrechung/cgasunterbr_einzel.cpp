#include "gas/seiten/unterbrechung/cgasunterbr_einzel.h"

#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/unterbrechung/cgasunterbrechcontainerwidget.h"
#include "gas/seiten/unterbrechung/cunterbr_widget.h"
#include "gas/seiten/unterbrechung/gas_unterbrechung_dienste.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

#include <memory>
#include <new>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("Unterbr_Einzel", text); }

}  // namespace

bool gib_auto_vu_ende_einstellung() { return gib_ebool_einstellung("/Orvesta/Auto_VUEnde") != E_NEIN; }

CGasUnterbr_Einzel::CGasUnterbr_Einzel(QWidget* parent, const CQString&, bool, Qt::WindowFlags,
                                       CGasVersorgungsstufen* astufe, CGasUnterbrechContainerWidget* acontainer,
                                       QWidget* aform)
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
    const bool zeilen = true;
    fcontainer = new CGasUnterbrechContainerWidget(frame, CQString("CGasUnterbrechcontainerwidget"), Qt::WindowFlags(),
                                                   fstoerung, &zeilen);
    fmodus = new CGasUnterbrechungModusStd(raster, frame, fcontainer);
    // The mode belongs to the dialog.
    fmodus->setParent(this);
    fmodus->setze_stoerung(fstoerung, fstufe, fform);
    fcontainer->setze_modus(fmodus);

    const bool schreibbar = !fstoerung->ist_schreibgeschuetzt();
    setze_eingaben_aktiv(this, schreibbar);
    if (CGasUnterbrechungItem* erste = fmodus->gib_item(0)) erste->setze_schreibgeschuetzt(schreibbar);
    buttonCancel->setEnabled(true);
    beginnButton->hide();
    endzeitBox->hide();
    ohneEndzeitBox->hide();
    // Nothing in the gas dialog takes times over from a template stage.
    mitZeitenBox->hide();
    if (schreibbar) {
        beginnButton->show();
        connect(beginnButton, &QPushButton::clicked, this, &CGasUnterbr_Einzel::beginnButtonSlot);
        connect(ohneEndzeitBox, &QCheckBox::stateChanged, this, &CGasUnterbr_Einzel::ohneEndzeitBoxSlot);
        endzeitBox->show();
        endzeitBox->setEnabled(true);
        const bool an = gib_auto_vu_ende_einstellung();
        endzeitBox->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        setze_auto_vu_ende_schalter(an);
        connect(endzeitBox, &QCheckBox::stateChanged, this, &CGasUnterbr_Einzel::EndzeitBoxSlot);
    }
    connect(fmodus, &CGasUnterbrechungModus::schliesse_widget_signal, this, &CGasUnterbr_Einzel::SchliessenSlot);
    connect(buttonCancel, &QPushButton::clicked, this, &CGasUnterbr_Einzel::SchliessenSlot);
    // At least the form's size, more where the platform font needs it.
    const QSize noetig = sizeHint();
    resize(qMax(1100, noetig.width()), qMax(250, noetig.height()));
}

void CGasUnterbr_Einzel::baue_formular()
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
    gridLayout->addWidget(frame, 0, 0, 1, 5);
    beginnButton = new QPushButton(tr_form("Störungsbeginn übernehmen"), this);
    beginnButton->setObjectName(QStringLiteral("beginnButton"));
    gridLayout->addWidget(beginnButton, 1, 0);
    endzeitBox = new QCheckBox(tr_form("Automatisches Mitnehmen des VU-Endes"), this);
    endzeitBox->setObjectName(QStringLiteral("endzeitBox"));
    endzeitBox->setToolTip(tr_form("Beim Verändern des Beginns automatisches Mitnehmen des Endes (konstante VU-Dauer)") +
                           QLatin1Char('\n') + tr_form("Siehe Einstellungen"));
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
    buttonCancel->setMinimumSize(80, 25);
    buttonCancel->setAutoDefault(true);
    buttonCancel->setDefault(true);
    buttonCancel->setShortcut(QKeySequence(tr_form("Alt+S")));
    gridLayout->addWidget(buttonCancel, 1, 5);
}

void CGasUnterbr_Einzel::aktualisiere_aufrufer()
{
    CGasUnterbrechungModus* modus = faufrufer ? faufrufer->gib_modus() : nullptr;
    if (!modus) return;
    if (auto* std = dynamic_cast<CGasUnterbrechungModusStd*>(modus); std && std->gib_kopfseite())
        std->gib_kopfseite()->aktualisiere_summen();
    if (CGasVUListe* liste = modus->gib_vu_liste()) liste->aktualisiere();
}

void CGasUnterbr_Einzel::beginnButtonSlot()
{
    CZeitVDN t = fstoerung->gib_zeit(e_gs_v_meld_zeit);
    if (t.ist_ungueltig()) t = fstoerung->gib_zeit(e_gs_v_ta);
    fstufe->setze_vu_beginn(fstoerung->gib_vu_beginn(0, 0));
    if (auto* item = dynamic_cast<CGasUnterbrechungItemStd*>(fmodus->gib_item(0))) item->setze_beginn(t);
    aktualisiere_aufrufer();
}

void CGasUnterbr_Einzel::EndzeitBoxSlot(int aval)
{
    // An untick switches the automatic end off as well.
    setze_auto_vu_ende_schalter(aval == Qt::Checked);
}

void CGasUnterbr_Einzel::ohneEndzeitBoxSlot(int) {}

void CGasUnterbr_Einzel::SchliessenSlot() { close(); }

void CGasUnterbr_Einzel::closeEvent(QCloseEvent* ereignis)
{
    // Close box, "&Schliessen" and the removed stage all end here, once.
    if (!fgeschlossen) {
        fgeschlossen = true;
        if (!fstoerung->ist_schreibgeschuetzt()) aktualisiere_aufrufer();
    }
    QDialog::closeEvent(ereignis);
}
