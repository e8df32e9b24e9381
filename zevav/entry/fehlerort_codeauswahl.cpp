#include "zevav/entry/fehlerort_codeauswahl.h"

#include "zevav/model/cstoerung.h"

#include <algorithm>
#include <utility>

CInfoBasisOhne::CInfoBasisOhne(const CInfoBasisInterface* katalog, QStringList praefixe)
    : fkatalog(katalog), fpraefixe(std::move(praefixe))
{
}

bool CInfoBasisOhne::ist_ausgeschlossen(const CQString& code) const
{
    return std::any_of(fpraefixe.begin(), fpraefixe.end(), [&code](const QString& p) {
        return !p.isEmpty() && code.startsWith(p, Qt::CaseSensitive);
    });
}

CInfoPaarListe CInfoBasisOhne::ohne(CInfoPaarListe liste) const
{
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [this](const CInfoPaar& paar) { return ist_ausgeschlossen(paar.first); }),
                liste.end());
    return liste;
}

CQString CInfoBasisOhne::gib_htmltext(const CQString& code) const
{
    return fkatalog ? fkatalog->gib_htmltext(code) : CQString();
}

CQString CInfoBasisOhne::gib_langtext(const CQString& code) const
{
    return fkatalog ? fkatalog->gib_langtext(code) : CQString();
}

CQString CInfoBasisOhne::gib_kurztext(const CQString& code) const
{
    return fkatalog ? fkatalog->gib_kurztext(code) : CQString();
}

CInfoPaarListe CInfoBasisOhne::gib_kinder_langtext(const CQString& vater) const
{
    return fkatalog ? ohne(fkatalog->gib_kinder_langtext(vater)) : CInfoPaarListe();
}

CInfoPaarListe CInfoBasisOhne::gib_alle_langtext(bool mit_gruppen) const
{
    return fkatalog ? ohne(fkatalog->gib_alle_langtext(mit_gruppen)) : CInfoPaarListe();
}

CInfoPaarListe CInfoBasisOhne::gib_kinder_kurztext(const CQString& vater) const
{
    return fkatalog ? ohne(fkatalog->gib_kinder_kurztext(vater)) : CInfoPaarListe();
}

CInfoPaarListe CInfoBasisOhne::gib_alle_kurztext(bool mit_gruppen) const
{
    return fkatalog ? ohne(fkatalog->gib_alle_kurztext(mit_gruppen)) : CInfoPaarListe();
}

bool CInfoBasisOhne::existiert_code(const CQString& code, bool nur_blatt) const
{
    return fkatalog && fkatalog->existiert_code(code, nur_blatt);
}

QStringList gib_ausgeschlossene_fehlerortpraefixe(const CStoerung& stoerung)
{
    if (stoerung.ist_schema_2020()) return {QStringLiteral("950")};
    return {QStringLiteral("945"), QStringLiteral("955")};
}

std::string als_latin1(const CQString& text)
{
    return text.toLatin1().toStdString();
}

CQString aus_latin1(const std::string& text)
{
    return CQString(QString::fromLatin1(text.c_str(), static_cast<int>(text.size())));
}
