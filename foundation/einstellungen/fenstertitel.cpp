#include "foundation/einstellungen/fenstertitel.h"

#include "foundation/widgets/rechte.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/umgebung.h"

#include <QWidget>

namespace {

CVariableSteuer<std::string>& maincaption()
{
    static CQStringSteuer v("/Privat/MainCaption", std::string("Orvesta"), CQString(), false);
    return v;
}

CVariableSteuer<EBool>& fenster_mit_modus()
{
    static CVariableSteuer<EBool> v("/Privat/Fenster_mit_Modus", E_JA, "", "");
    return v;
}

CVariableSteuer<EBool>& fenster_mit_versionsnr()
{
    static CVariableSteuer<EBool> v("/Privat/Fenster_mit_Versionsnr", E_NEIN, "", "");
    return v;
}

}  // namespace

void erzeuge_fenstertitel_einstellungen()
{
    maincaption();
    fenster_mit_modus();
    fenster_mit_versionsnr();
}

CQString gib_rechte_name(int stufe) { return recht_name(stufe); }

void setze_fenstertitel(const CQString& titel)
{
    const QString caption = QString::fromStdString(maincaption().gib_wert());
    const bool mit_modus = fenster_mit_modus().gib_wert() == E_JA;
    const bool mit_version = fenster_mit_versionsnr().gib_wert() == E_JA;
    QWidget* fenster = gib_hauptwidget();
    if (!fenster) {
        if (CAmisc* misc = CAmisc::gib_instanz()) fenster = misc->gib_hauptwidget();
    }
    if (!fenster) return;
    if (!titel.isEmpty()) {
        fenster->setWindowTitle(titel);
        return;
    }
    if (ist_fnn_auswertung()) {
        fenster->setWindowTitle(caption.isEmpty() ? QString(gib_programmname()) : caption);
        return;
    }
    QString text;
    const QString modul = gib_modulname(gib_app_modus());
    if (mit_modus) text += modul + QLatin1Char(' ');
    if (mit_version) text += gib_versionstext() + QLatin1Char(' ');
    text += caption;
    text.replace(QStringLiteral("<versionsnummer>"), gib_versionstext());
    text.replace(QStringLiteral("<anwender>"), gib_anwender());
    text.replace(QStringLiteral("<recht>"), gib_rechte_name(gib_anmeldedienste().gib_rechte_stufe()));
    text.replace(QStringLiteral("<modul>"), modul);
    if (!text.isEmpty()) fenster->setWindowTitle(text);
}
