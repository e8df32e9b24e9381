#include "wasser/forms/cwasserxmlbericht.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserstoerung.h"
#include "sektor/sektor_xmlbericht.h"

CWasserXmlBericht::CWasserXmlBericht(QWidget* eltern, const CQString& titel, bool) : CGXmlBericht(eltern, titel) {}

CWasserXmlBericht::~CWasserXmlBericht() = default;

void CWasserXmlBericht::zeige_stoerungsbericht(CWasserStoerung* astoerung, CQString avorlage, CQString atitel)
{
    if (!astoerung)
        return;
    setze_titel(atitel.isEmpty() ? CQString(tr("Störungsbericht")) : atitel);
    setze_mailtext(CQString(tr("Bericht zur Störung %1").arg(QString(astoerung->gib_id()))));
    setze_stoerungsbezug(astoerung);

    SSektorBerichtsdateien dateien;
    dateien.vorlage = avorlage.isEmpty() ? QStringLiteral("wasserstoerung.xsl") : QString(avorlage);
    dateien.xmlname = dateien.htmlname = QStringLiteral("wasserstoerungbericht");
    dateien.mit_verweis = true;
    erzeuge_sektor_bericht(
        *this, dateien,
        [astoerung](const CQString& xml, const CQString& stylesheet) {
            return astoerung->exportiere_stoerung_xml(xml, stylesheet, true);
        },
        false);
}

void CWasserXmlBericht::zeige_netzbericht(CWasserNetz* anetz)
{
    if (!anetz)
        return;
    setze_titel(CQString(tr("Netzbericht")));
    setze_mailtext(CQString(tr("Bericht zum Netz %1").arg(QString(anetz->gib_text(0, false)))));
    setze_netzbezug(anetz);

    SSektorBerichtsdateien dateien;
    dateien.vorlage = QStringLiteral("wassernetz.xsl");
    dateien.xmlname = dateien.htmlname = QStringLiteral("wassernetzbericht");
    const unsigned methode = gib_methode();
    dateien.mit_verweis = methode == 2 || methode == 3;
    erzeuge_sektor_bericht(
        *this, dateien,
        [anetz](const CQString& xml, const CQString& stylesheet) {
            return anetz->exportiere_netz_xml(xml, stylesheet, true);
        },
        false);
}
