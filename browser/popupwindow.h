// The small window with an address line above a view that a page gets
// when it asks for a dialog window.
#pragma once

#include <QWidget>

class QLineEdit;
class QWebEngineProfile;
class WebPage;
class WebView;

class PopupWindow : public QWidget {
    Q_OBJECT
public:
    explicit PopupWindow(QWebEngineProfile* profile);

    WebPage* gib_page() const;

private slots:
    void setUrl(const QUrl& url);
    void adjustGeometry(const QRect& newGeometry);

private:
    QLineEdit* fadresszeile = nullptr;
    WebView* fview = nullptr;
};
