#include "zevav/entry/fehlerort_codeauswahl.h"

#include "zevav/model/cstoerung.h"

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
