// The browser's view on the web engine: load progress and status text, a
// link context menu, feature permissions through a bar, a default icon and
// a reload after the render process ended.
#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

class WebPage;

class WebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    // Makes page the view's page (its parent should be the view); the
    // previous program page is deleted later.
    void setze_page(WebPage* page);
    // The program page, or none while the engine's default page is used.
    WebPage* gib_webpage() const { return fpage; }

    // Remembers the address and loads it.
    void lade_url(const QUrl& url);
    // The current address, or the one last given to lade_url while the
    // current one is empty.
    QUrl gib_url() const;
    QString gib_statustext() const { return fstatustext; }
    // 0 to 100; 0 while no load runs.
    int gib_fortschritt() const { return ffortschritt; }

    // The address a middle click goes to for the selection text: empty
    // unless it is a valid URL with a scheme other than "javascript".
    static QUrl auswahl_als_adresse(const QString& text);

signals:
    void backwardAvailable(bool available);
    void forwardAvailable(bool available);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void setProgress(int progress);
    void loadFinished(bool success);
    void setStatusBarText(const QString& string);
    void openLinkInNewTab();
    void onFeaturePermissionRequested(const QUrl& securityOrigin, QWebEnginePage::Feature feature);
    void onIconChanged(const QIcon& icon);

private:
    WebPage* fpage = nullptr;
    QUrl finitial_url;
    int ffortschritt = 0;
    QString fstatustext;
};
