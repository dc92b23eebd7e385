#include "printing/painter/toolkit.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

// The icon lives in this static library, whose resources are linked only when named.
static void loadToolkitResources() {
    Q_INIT_RESOURCE(toolkit);
}

namespace talvoren::painting {
namespace {

/// The toolkit keeps its sockets in XDG_RUNTIME_DIR and complains at each start without one, as a session started
/// from a service or a container often is. Such a process gets a folder of its user's alone in the temporary folder.
void provideRuntimeFolder() {
    if (const char* given = std::getenv("XDG_RUNTIME_DIR"); given != nullptr && *given != '\0') return;
    std::error_code failed;
    const auto folder = std::filesystem::temp_directory_path(failed) / ("talvoren-runtime-" + std::to_string(getuid()));
    if (failed) return;
    ::mkdir(folder.c_str(), S_IRWXU);
    struct stat found{};
    // One that somebody else made, or a link, is not ours to use: the toolkit then picks its own as before.
    if (::lstat(folder.c_str(), &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != getuid() ||
        (found.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return;
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

/// The kinds of entry in the file dialog's list, which the toolkit's Turkish translation leaves out.
class TurkishFileKinds final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        static constexpr std::pair<std::string_view, std::string_view> words[] = {
            {"Folder", "Klasör"}, {"Drive", "Sürücü"}, {"Shortcut", "Kısayol"}};
        if (context == nullptr || source == nullptr || std::string_view{context} != "QAbstractFileIconProvider")
            return {};
        for (const auto& [english, turkish] : words)
            if (english == source) return QString::fromUtf8(turkish.data(), qsizetype(turkish.size()));
        return {};
    }
    bool isEmpty() const override { return false; }
};

/// The toolkit's translation of its own words for the home's language. Without one installed its words stay English.
void speakTheHomesLanguage(QApplication& application) {
    const auto locale = homeLocale();
    QLocale::setDefault(locale);
    static QTranslator words;
    if (words.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&words);
    static TurkishFileKinds fileKinds;
    if (locale.language() == QLocale::Turkish) application.installTranslator(&fileKinds);
}

} // namespace

QLocale& startedLocale() {
    static QLocale locale{QLocale::Turkish, QLocale::Turkey};
    return locale;
}

QString qt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLocale homeLocale() {
    return startedLocale();
}

void startToolkit(bool offscreen, const std::string& localeName) {
    if (QCoreApplication::instance() != nullptr) return;
    startedLocale() = QLocale{QString::fromStdString(localeName)};
    provideRuntimeFolder();
    static char name[] = "talvoren";
    static char platformSwitch[] = "-platform";
    static char offscreenPlatform[] = "offscreen";
    static char* argv[] = {name, platformSwitch, offscreenPlatform, nullptr};
    static int argc = offscreen ? 3 : 1;
    static auto* const application = new QApplication(argc, argv);
    speakTheHomesLanguage(*application);
}

void showOwnIcon() {
    static const bool shown = [] {
        loadToolkitResources();
        QApplication::setWindowIcon(QIcon{":/talvoren/talvoren.png"});
        return true;
    }();
    (void)shown;
}

} // namespace talvoren::painting
