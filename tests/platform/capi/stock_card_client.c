/* A host program opens the stock card by its export, as the suite's module programs do.
 *
 * usage: stock_card_client USER, with TALVOREN_PASSWORD, in a company DEMO with the sample's items
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <talvoren.h>

#define CHECK(condition) check(condition, #condition, __LINE__)
#define OK(call) CHECK((call) == TALVOREN_OK)

enum { stock_card = 12 };

/* The font library of the card's window keeps a cache for the life of the process, which a leak checker of the
 * build would report. */
__attribute__((visibility("default"))) const char* __lsan_default_suppressions(void);
const char* __lsan_default_suppressions(void) {
    return "leak:libfontconfig.so\n";
}

static void check(int holds, const char* condition, int line) {
    if (holds) return;
    fprintf(stderr, "line %d: %s\nlast error: %s\n", line, condition, talvoren_last_error());
    exit(1);
}

static talvoren_value text(const char* value) {
    return (talvoren_value){.type = TALVOREN_TEXT, .as.text = {value, strlen(value)}};
}

static talvoren_value number(int value) {
    return (talvoren_value){.type = TALVOREN_INT32, .as.integer = value};
}

/* Whether the card opened on the code. */
static int opens(const char* code) {
    int32_t opened = -1;
    OK(SabitKartAc(stock_card, code, &opened));
    return opened == 1;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    int32_t opened = -1;
    CHECK(SabitKartAc(stock_card, "K001", &opened) != TALVOREN_OK && opened != 1);
    CHECK(strstr(talvoren_last_error(), "session") != NULL);

    const talvoren_value login[] = {
        number(0), text("DEMO"), text("sa"), text(""), text(argv[1]), text(getenv("TALVOREN_PASSWORD")), number(0)};
    talvoren_object kernel = 0;
    talvoren_value company = {0};
    OK(talvoren_create("TalvorenX.Kernel", &kernel));
    OK(talvoren_call(kernel, "yeniSirket", login, 7, &company));
    CHECK(SabitKartAc(stock_card, "K001", &opened) != TALVOREN_OK); /* a host makes its session the thread's first */
    OK(talvoren_call(company.as.object, "BeginVURBlock", NULL, 0, NULL));

    CHECK(opens("K001"));          /* a stored item */
    CHECK(opens(""));              /* a new card */
    CHECK(opens(NULL));            /* so is no code at all */
    CHECK(opens("8690000000012")); /* K001 again, by its barcode */
    CHECK(opens("K999"));          /* a new card with that code */

    CHECK(SabitKartAc(13, "K001", &opened) == TALVOREN_INVALID_ARGUMENT);
    CHECK(strstr(talvoren_last_error(), "13") != NULL);
    CHECK(SabitKartAc(stock_card, "K001", NULL) == TALVOREN_NULL_POINTER);

    OK(talvoren_call(company.as.object, "EndVURBlock", NULL, 0, NULL));
    talvoren_clear(&company);
    talvoren_release(kernel);
    puts("opened");
    return 0;
}
