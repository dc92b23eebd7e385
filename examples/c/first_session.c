/* Logs in to the company DEMO and prints its name and year.
 *
 * build: cc first_session.c $(pkg-config --cflags --libs talvoren)
 * usage: first_session USER
 * The password is TALVOREN_PASSWORD, or is asked for.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <talvoren.h>
#include <unistd.h>

static talvoren_value text(const char* value) {
    return (talvoren_value){.type = TALVOREN_TEXT, .as.text = {value, strlen(value)}};
}

static talvoren_value number(int value) {
    return (talvoren_value){.type = TALVOREN_INT32, .as.integer = value};
}

/* Never an argument, which every local user could read. */
static const char* password(void) {
    const char* given = getenv("TALVOREN_PASSWORD");
    return given ? given : getpass("Password: ");
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* typed = password();
    if (!typed) return 2;
    const talvoren_value login[] = {number(0), text("DEMO"), text(""), text(""), text(argv[1]), text(typed), number(0)};
    talvoren_object kernel = 0;
    talvoren_value company = {0}, name = {0}, year = {0};

    const int failed =
        talvoren_create("TalvorenX.Kernel", &kernel) || talvoren_call(kernel, "yeniSirket", login, 7, &company) ||
        talvoren_get(company.as.object, "Name", &name) || talvoren_get(company.as.object, "SirketYili", &year);
    if (failed)
        fprintf(stderr, "%s\n", talvoren_last_error());
    else
        printf("%s %d\n", name.as.text.data, (int)year.as.integer);

    talvoren_clear(&name);
    talvoren_clear(&company);
    talvoren_release(kernel);
    return failed;
}
