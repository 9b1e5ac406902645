/*
 * Shows local help pages in a browser window with its own history. Pages come in through
 * openPage(), which turns a path under the program folder into an absolute file URL, or through
 * followLink(), which sorts each clicked link into a page for the browser or something for the
 * shell. Both hand pages to HelpBrowser, which puts a message in place of a missing one. The
 * context is held by reference and must outlive the window.
 */
#include "mainwin/help_window.h"

#include "accounts/appcontext.h"
#include "mainwin/helptopics.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quindle {

namespace {

// A page that is not there says so in the window itself, and keeps its place in the
// history like any other page.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        // Only HTML files are replaced by a message; images and style sheets that are missing take
        // the normal route.
        if (type == QTextDocument::HtmlResource && name.isLocalFile() && !QFileInfo::exists(name.toLocalFile())) {
            const QString path = QDir::toNativeSeparators(name.toLocalFile());
            // The path is escaped so that a folder name with & or < shows as text. The inner text
            // is finished before it goes into the page, so a %1 within the path is not filled in
            // again.
            return QStringLiteral("<html><body><p>%1</p></body></html>")
                .arg(QStringLiteral("This help page is missing: %1").toHtmlEscaped().arg(path.toHtmlEscaped()));
        }
        return QTextBrowser::loadResource(type, name);
    }
};

bool isPage(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

} // namespace

HelpWindow::HelpWindow(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_browser(new HelpBrowser(this)),
      m_back(new QPushButton(tr("Back"), this)), m_forward(new QPushButton(tr("Forward"), this)),
      m_home(new QPushButton(tr("Home"), this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Quindle PRO Help"));
    resize(820, 620);

    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_back->setObjectName(QStringLiteral("BackButton"));
    m_forward->setObjectName(QStringLiteral("ForwardButton"));
    m_home->setObjectName(QStringLiteral("HomeButton"));
    // There is no history yet; the availability signals connected below switch both buttons from
    // here on.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    // Links are followed here, so that only pages open in the window.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this, &HelpWindow::showHome);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
}

void HelpWindow::showTopic(int topic)
{
    openPage(helpPagePath(m_ctx.programFolder, topic));
    show();
    raise();
    activateWindow();
}

void HelpWindow::showWindow()
{
    // Shown without a topic: the contents rather than an empty page.
    if (m_browser->source().isEmpty())
        showHome();
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Hiding keeps the page and the history for the next showing. Escape with a modifier is left
    // to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::showHome()
{
    openPage(helpIndexPath(m_ctx.programFolder));
}

QUrl HelpWindow::currentPage() const
{
    return m_browser->source();
}

void HelpWindow::openPage(const QString &path)
{
    // The URL must be absolute because followLink() resolves relative links against it. A page
    // already open is reloaded, which reads its file again.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (url == m_browser->source())
        m_browser->reload();
    else
        m_browser->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::followLink(const QUrl &link)
{
    // On help/NewTopic1.htm a link to NewTopic7.htm becomes help/NewTopic7.htm, while a full web
    // address stays as it is.
    const QUrl target = m_browser->source().resolved(link);
    if (!target.isLocalFile()) {
        m_ctx.shell.open(target.toString());
        return;
    }
    // The local path drops a #fragment, so a link within a page still counts as a page. A missing
    // file of any kind also goes to the browser, as HTML, so that loadResource() can report it.
    const QString path = target.toLocalFile();
    if (isPage(path) || !QFileInfo::exists(path))
        m_browser->setSource(target, QTextDocument::HtmlResource);
    else
        m_ctx.shell.open(path);
}

} // namespace quindle
