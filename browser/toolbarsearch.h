// The web search field of the browser's navigation bar: builds a search
// address from the typed text and keeps the recent searches in the group
// "toolbarsearch" of the browser settings, with completion and a menu.
#pragma once

#include "browser/searchlineedit.h"

#include <QStringList>
#include <QUrl>

class AutoSaver;
class QAction;
class QStringListModel;

class ToolbarSearch : public SearchLineEdit {
    Q_OBJECT
signals:
    void search(const QUrl& url);

public:
    explicit ToolbarSearch(QWidget* parent = nullptr);
    // Saves pending recent searches.
    ~ToolbarSearch() override;

    // The search address for a text, typed as it is.
    static QUrl gib_such_url(const QString& text);
    // recent after a search for text with that maximum, newest first.
    static QStringList neue_liste(const QStringList& recent, const QString& text, int maximum);

    QStringList gib_letzte_suchen() const;
    int gib_maximum() const { return fmax_saved; }

public slots:
    void clear();
    void searchNow();

private slots:
    void save();
    void aboutToShowMenu();
    void triggeredMenuAction(QAction* action);

private:
    void loadRecentSearches();

    AutoSaver* fautosaver = nullptr;
    int fmax_saved = 10;
    QStringListModel* fstringlistmodel = nullptr;
};
