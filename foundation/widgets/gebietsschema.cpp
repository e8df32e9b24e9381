#include "foundation/widgets/gebietsschema.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLocale>
#include <QRegularExpression>

#include <clocale>

namespace {

// "yy" standing alone becomes "yyyy"; "yyyy" stays.
QString mit_vierstelligem_jahr(QString format)
{
    static const QRegularExpression zweistellig(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(zweistellig, QStringLiteral("yyyy"));
    return format;
}

// Date edits built without a display format of their own take the locale's
// short format; CLDR's German one has a two-digit year, the Windows one the
// form had been made for four digits.
class CDatumsformatFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Polish) {
            if (auto* edit = qobject_cast<QDateTimeEdit*>(objekt)) passe_an(edit);
        }
        return false;
    }

private:
    static void passe_an(QDateTimeEdit* edit)
    {
        const QLocale ort;
        const QString format = edit->displayFormat();
        if (format == ort.dateFormat(QLocale::ShortFormat) || format == ort.dateTimeFormat(QLocale::ShortFormat)) {
            const QString neu = mit_vierstelligem_jahr(format);
            if (neu != format) edit->setDisplayFormat(neu);
        }
    }
};

}  // namespace

QString gib_kurzes_datumsformat()
{
    return mit_vierstelligem_jahr(QLocale().dateFormat(QLocale::ShortFormat));
}

QString gib_kurzes_datum_zeit_format()
{
    return mit_vierstelligem_jahr(QLocale().dateTimeFormat(QLocale::ShortFormat));
}

void richte_gebietsschema_ein()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* anwendung = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!anwendung) return;
    static const char* const KENNUNG = "orvesta_datumsformat_filter";
    if (anwendung->findChild<QObject*>(QLatin1String(KENNUNG), Qt::FindDirectChildrenOnly)) return;
    auto* filter = new CDatumsformatFilter(anwendung);
    filter->setObjectName(QLatin1String(KENNUNG));
    anwendung->installEventFilter(filter);
}
