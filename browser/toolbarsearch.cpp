/*
 * Turns the text of the field into a search address and emits it, while a string list model holds
 * the recent searches, newest first. The completer and the drop-down menu both draw on that model,
 * so a change made there reaches both. The Return key and a chosen menu entry end in the same
 * search path, which outside private browsing updates the model and tells the autosaver before the
 * signal goes out. The stored list is read once, during construction.
 */
#include "browser/toolbarsearch.h"

#include "browser/autosaver.h"
#include "browser/browserapplication.h"

#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStringListModel>
#include <QUrlQuery>

namespace {

const QString GRUPPE = QStringLiteral("toolbarsearch");
const QString SCHLUESSEL_LISTE = QStringLiteral("recentSearches");
const QString SCHLUESSEL_MAXIMUM = QStringLiteral("maximumSaved");

}  // namespace

ToolbarSearch::ToolbarSearch(QWidget* parent)
    : SearchLineEdit(parent), fautosaver(new AutoSaver(this)), fstringlistmodel(new QStringListModel(this))
{
    QMenu* menu = dropMenu();
    connect(menu, &QMenu::aboutToShow, this, &ToolbarSearch::aboutToShowMenu);
    connect(menu, &QMenu::triggered, this, &ToolbarSearch::triggeredMenuAction);

    auto* completer = new QCompleter(fstringlistmodel, this);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    gib_lineedit()->setCompleter(completer);

    connect(gib_lineedit(), &QLineEdit::returnPressed, this, &ToolbarSearch::searchNow);
    setInactiveText(tr("Google"));
    loadRecentSearches();
}

ToolbarSearch::~ToolbarSearch()
{
    // This belongs in the destructor body: the model that save() reads is a child object, and
    // children are deleted only later, in the QObject destructor.
    fautosaver->saveNowIfPending();
}

void ToolbarSearch::save()
{
    QSettings settings;
    settings.beginGroup(GRUPPE);
    settings.setValue(SCHLUESSEL_LISTE, fstringlistmodel->stringList());
    settings.setValue(SCHLUESSEL_MAXIMUM, fmax_saved);
    settings.endGroup();
}

void ToolbarSearch::loadRecentSearches()
{
    QSettings settings;
    settings.beginGroup(GRUPPE);
    fstringlistmodel->setStringList(settings.value(SCHLUESSEL_LISTE).toStringList());
    // The current value serves as the default, so a missing key keeps the 10 set in the header.
    fmax_saved = settings.value(SCHLUESSEL_MAXIMUM, fmax_saved).toInt();
    settings.endGroup();
}

QStringList ToolbarSearch::gib_letzte_suchen() const
{
    return fstringlistmodel->stringList();
}

QStringList ToolbarSearch::neue_liste(const QStringList& recent, const QString& text, int maximum)
{
    QStringList liste = recent;
    // Taking out an equal entry first moves a repeated search to the front instead of listing it
    // twice: {a, b, c} with the text b and the maximum 10 gives {b, a, c}.
    liste.removeOne(text);
    liste.prepend(text);
    if (liste.size() >= maximum) liste.removeLast();
    return liste;
}

QUrl ToolbarSearch::gib_such_url(const QString& text)
{
    QUrl url(QStringLiteral("http://www.google.com/search"));
    QUrlQuery abfrage;
    // A "%" of the text is the character itself, not the start of an escape.
    abfrage.addQueryItem(QStringLiteral("q"), QString(text).replace(QLatin1Char('%'), QLatin1String("%25")));
    abfrage.addQueryItem(QStringLiteral("ie"), QStringLiteral("UTF-8"));
    abfrage.addQueryItem(QStringLiteral("oe"), QStringLiteral("UTF-8"));
    abfrage.addQueryItem(QStringLiteral("client"), QStringLiteral("qtdemobrowser"));
    url.setQuery(abfrage);
    return url;
}

void ToolbarSearch::searchNow()
{
    const QString text = gib_lineedit()->text();
    // Private browsing skips both the list and the autosaver, but the search itself still goes out
    // below.
    if (!BrowserApplication::isPrivateBrowsing()) {
        fstringlistmodel->setStringList(neue_liste(fstringlistmodel->stringList(), text, fmax_saved));
        fautosaver->changeOccurred();
    }
    emit search(gib_such_url(text));
}

void ToolbarSearch::clear()
{
    fstringlistmodel->setStringList(QStringList());
    fautosaver->changeOccurred();
}

void ToolbarSearch::aboutToShowMenu()
{
    gib_lineedit()->selectAll();
    QMenu* menu = dropMenu();
    // The menu is rebuilt at each opening, so the entries of the last opening have to go first.
    menu->clear();
    const QStringList liste = fstringlistmodel->stringList();
    if (liste.isEmpty()) {
        menu->addAction(tr("No Recent Searches"));
        return;
    }
    QAction* kopf = menu->addAction(tr("Recent Searches"));
    kopf->setEnabled(false);
    for (const QString& text : liste) menu->addAction(text)->setData(text);
    menu->addSeparator();
    menu->addAction(tr("Clear Recent Searches"), this, &ToolbarSearch::clear);
}

void ToolbarSearch::triggeredMenuAction(QAction* action)
{
    const QVariant daten = action ? action->data() : QVariant();
    // Only the entries of past searches carry data. The clear entry also arrives here, but has
    // none and ends at this test; its own connection runs clear().
    if (!daten.isValid() || !daten.canConvert<QString>()) return;
    gib_lineedit()->setText(daten.toString());
    searchNow();
}
