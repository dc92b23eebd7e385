/* Drives the sample library as a C program would. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <talvoren.h>

/* A macro, so that the condition's text and the line of the caller reach the message. */
#define CHECK(condition) check(condition, #condition, __LINE__)
#define OK(call) CHECK((call) == TALVOREN_OK)
/* The call comes first and && fixes that order, so the message read is the one this call left. */
#define FAILS(call, code, part) CHECK((call) == (code) && strstr(talvoren_last_error(), part) != NULL)

/* Unlike assert, this stays in builds with NDEBUG. That matters because the macros wrap calls
   whose effects later checks build on. */
static void check(int holds, const char* condition, int line) {
    if (holds) return;
    fprintf(stderr, "line %d: %s\nlast error: %s\n", line, condition, talvoren_last_error());
    exit(1);
}

/* The value borrows the caller's characters, and the length counts bytes without the closing zero. */
static talvoren_value text(const char* value) {
    return (talvoren_value){TALVOREN_TEXT, {.text = {value, strlen(value)}}};
}
static talvoren_value number(double value) {
    return (talvoren_value){TALVOREN_DOUBLE, {.real = value}};
}
static talvoren_value object(talvoren_object value) {
    return (talvoren_value){TALVOREN_OBJECT, {.object = value}};
}
/* The callee writes through this pointer, so the variable must outlive the call. */
static talvoren_value variable(talvoren_value* value) {
    return (talvoren_value){TALVOREN_REFERENCE, {.reference = value}};
}

/* The last argument is the value to store; any before it are indexes, as arrays() shows with Tag. */
static talvoren_result put(talvoren_object target, const char* member, talvoren_value value) {
    return talvoren_put(target, member, &value, 1);
}

/* NULL says that the new item is not wanted, so there is nothing to clear. */
static talvoren_result add(talvoren_object basket, const char* name, double price) {
    return talvoren_call(basket, "Add", (talvoren_value[]){text(name), number(price)}, 2, NULL);
}

/* The type is tested before the union is read, and the text is compared before talvoren_clear
   gives it back. */
static int reads(talvoren_object target, const char* member, const char* expected) {
    talvoren_value value;
    OK(talvoren_get(target, member, &value));
    const int same = value.type == TALVOREN_TEXT && strcmp(value.as.text.data, expected) == 0;
    talvoren_clear(&value);
    return same;
}

static double total(talvoren_object basket) {
    talvoren_value value;
    OK(talvoren_get(basket, "Total", &value));
    return value.as.real;
}

static void properties_and_methods(talvoren_object basket) {
    OK(put(basket, "code", text("ÇĞİÖŞÜ")));
    /* Code holds five characters, so the sixth is cut off. Member names match in any case. */
    CHECK(reads(basket, "CODE", "ÇĞİÖŞ"));

    talvoren_value item, items;
    /* The count arrives as text and is converted: 4 × 2.5 is 10, and the Simit for 7 makes 17. */
    OK(talvoren_call(basket, "Add", (talvoren_value[]){text("Çay"), number(2.5), text("4")}, 3, &item));
    CHECK(reads(item.as.object, "", "Çay"));
    /* This gives up our hold on the item; the basket keeps its own. */
    talvoren_clear(&item);
    OK(add(basket, "Simit", 7));
    CHECK(total(basket) == 17);

    OK(talvoren_items(basket, &items));
    CHECK(items.as.array.count == 2 && reads(items.as.array.items[1].as.object, "Name", "Simit"));
    /* One clear covers the array and the objects in it. */
    talvoren_clear(&items);
}

static void out_parameters(talvoren_object basket) {
    talvoren_value lowest, highest, sum = number(100);
    OK(talvoren_get(basket, "Code", &lowest)); /* freed when it is overwritten */
    /* The lowest price is written through the reference, and the highest comes back as the result. */
    OK(talvoren_call(basket, "PriceRange", (talvoren_value[]){variable(&lowest)}, 1, &highest));
    CHECK(lowest.as.real == 2.5 && highest.as.real == 7);
    /* The variable is read as well as written: 100 + 17 = 117. */
    OK(talvoren_call(basket, "AddTotalTo", (talvoren_value[]){variable(&sum)}, 1, NULL));
    CHECK(sum.as.real == 117);
}

static void arrays(talvoren_object basket) {
    /* Lowest and highest index of each dimension: 1 to 2 by 5 to 5 makes 2 × 1 = 2 cells, the
       count given below. */
    const talvoren_bounds bounds[] = {{1, 2}, {5, 5}};
    /* The second cell starts with a zero byte, so its length is stated and memcmp, not strcmp,
       compares it. */
    talvoren_value cells[] = {text("a"), {TALVOREN_BYTES, {.text = {"\0\xFF", 2}}}}, back;
    talvoren_value arguments[] = {text("grid"), {TALVOREN_ARRAY, {.array = {cells, 2, bounds, 2}}}};
    OK(talvoren_put(basket, "Tag", arguments, 2));
    OK(talvoren_call(basket, "Tag", arguments, 1, &back));
    CHECK(back.as.array.dimensions == 2 && memcmp(back.as.array.bounds, bounds, sizeof bounds) == 0);
    CHECK(memcmp(back.as.array.items[1].as.text.data, "\0\xFF", 2) == 0);

    /* Copying the struct takes no hold on the array. Once back is cleared, stale is outdated, and
       talvoren_copy has to notice. */
    talvoren_value stale = back;
    talvoren_clear(&back);
    FAILS(talvoren_copy(&stale, &back), TALVOREN_INVALID_HANDLE, "");
    talvoren_clear(&stale);

    /* One cell no longer matches bounds that call for two. */
    arguments[1].as.array.count = 1;
    FAILS(talvoren_put(basket, "Tag", arguments, 2), TALVOREN_INVALID_ARGUMENT, "bounds");
    /* The array now holds an array, in fact its own cells. The count is still wrong, yet the
       nesting is what gets reported. */
    cells[0] = arguments[1];
    FAILS(talvoren_put(basket, "Tag", arguments, 2), TALVOREN_INVALID_ARGUMENT, "nested");
}

/* Answers both for the property name and for the event Adding, which brings the item's name and a
   flag that can turn the item away. */
static talvoren_result serve(void* context, const char* member, int32_t access, talvoren_value* arguments, size_t count,
                             talvoren_value* result) {
    (void)context;
    CHECK(access == TALVOREN_GET_OR_CALL);
    /* The text is borrowed, so talvoren_copy makes a result that the library can own and free. */
    if (strcmp(member, "name") == 0) return talvoren_copy((talvoren_value[]){text("Ayşe")}, result);
    CHECK(count == 2);
    /* The code and message given here come out of the Add call that raised the event. */
    if (strcmp(arguments[0].as.text.data, "Poison") == 0) return talvoren_fail(TALVOREN_ABORTED, "Not in my basket");
    /* Sets the flag: Add still succeeds, but Sugar stays out of the basket. */
    if (strcmp(arguments[0].as.text.data, "Sugar") == 0) arguments[1].as.integer = 1;
    return TALVOREN_OK;
}

/* The context is the counter in events_and_own_objects, which must live until the object is
   disposed of. */
static void count_disposal(void* context) {
    ++*(int*)context;
}

static void events_and_own_objects(talvoren_object basket) {
    int disposals = 0;
    talvoren_object own;
    OK(talvoren_implement((const char*[]){"Adding", "name"}, 2, serve, count_disposal, &disposals, &own));
    OK(put(basket, "Customer", object(own)));
    OK(talvoren_subscribe(basket, own));
    FAILS(talvoren_subscribe(basket, own), TALVOREN_SINK_ALREADY_CONNECTED, "");
    FAILS(talvoren_subscribe(own, basket), TALVOREN_NO_INTERFACE, "events");
    /* The basket still holds the object twice, as customer and as sink, so it lives on without our
       handle. */
    OK(talvoren_release(own));

    CHECK(reads(basket, "Greeting", "Dear Ayşe"));
    OK(add(basket, "Sugar", 100));
    OK(add(basket, "Salt", 1));
    FAILS(add(basket, "Poison", 1000), TALVOREN_ABORTED, "Not in my basket");
    /* 17 from before, nothing for Sugar, 1 for Salt, and nothing for Poison, whose Add failed. */
    CHECK(total(basket) == 18);

    OK(talvoren_unsubscribe(basket));
    /* The customer reference alone keeps the object alive; emptying it below disposes of the
       object exactly once. */
    CHECK(disposals == 0);
    OK(put(basket, "Customer", object(0)));
    CHECK(disposals == 1);
}

static void descriptions(talvoren_object basket) {
    talvoren_member member;
    OK(talvoren_member_at(basket, 0, &member));
    /* Members are counted from 0, but this id starts at 1. */
    CHECK(strcmp(member.name, "Code") == 0 && member.id == 1 && member.writable);
    OK(talvoren_member_named(basket, "pricerange", &member));
    CHECK(member.kind == TALVOREN_METHOD && member.parameter_count == 2);
    OK(talvoren_query(basket, "IBasket"));
    FAILS(talvoren_query(basket, "IItem"), TALVOREN_NO_INTERFACE, "IItem");
}

static void errors(talvoren_object basket) {
    /* Both outputs start out filled, so the check below proves that a failed call resets them. */
    talvoren_object other = 1;
    talvoren_value value = number(1);
    FAILS(talvoren_create("Sample.Item", &other), TALVOREN_CLASS_NOT_AVAILABLE, "Item");
    FAILS(talvoren_get(basket, "Nope", &value), TALVOREN_UNKNOWN_NAME, "Nope");
    CHECK(other == 0 && value.type == TALVOREN_EMPTY);

    FAILS(add(basket, "Gift", -1), TALVOREN_FAILED, "Fiyat sıfırdan küçük olamaz");
    FAILS(put(basket, "Days", text("soon")), TALVOREN_TYPE_MISMATCH, "soon");
    /* A lead byte without its follower is not valid UTF-8. */
    FAILS(put(basket, "Code", text("\xC3")), TALVOREN_INVALID_ARGUMENT, "UTF-8");
    FAILS(put(basket, "Code", (talvoren_value){999}), TALVOREN_INVALID_ARGUMENT, "type");
    /* One more than a byte can hold. */
    FAILS(put(basket, "Days", (talvoren_value){TALVOREN_BYTE, {.integer = 256}}), TALVOREN_OVERFLOW, "");
    FAILS(talvoren_call(basket, "Add", NULL, 0, NULL), TALVOREN_BAD_ARGUMENT_COUNT, "Add");
    FAILS(talvoren_put(basket, "Code", NULL, 0), TALVOREN_BAD_ARGUMENT_COUNT, "Code");
    /* A count of 2 without an array is a null pointer error, unlike the honest count of 0 above. */
    FAILS(talvoren_call(basket, "Add", NULL, 2, NULL), TALVOREN_NULL_POINTER, "");
    FAILS(talvoren_get(basket, NULL, &value), TALVOREN_NULL_POINTER, "");
    FAILS(talvoren_get(0, "Code", &value), TALVOREN_OBJECT_REQUIRED, "");
}

/* Whatever is done with a handle that names nothing fails the same way, and harms nothing. */
static void refuses(talvoren_object handle, talvoren_result code, const char* why) {
    /* Filled beforehand, so that finding it empty shows the failed call cleared it. */
    talvoren_value value = number(1);
    talvoren_member member;
    FAILS(talvoren_get(handle, "Code", &value), code, why);
    CHECK(value.type == TALVOREN_EMPTY);
    FAILS(put(handle, "Code", text("x")), code, why);
    FAILS(add(handle, "Çay", 1), code, why);
    FAILS(talvoren_items(handle, &value), code, why);
    FAILS(talvoren_query(handle, "IBasket"), code, why);
    FAILS(talvoren_member_at(handle, 0, &member), code, why);
    FAILS(talvoren_member_named(handle, "Code", &member), code, why);
    FAILS(talvoren_unsubscribe(handle), code, why);
}

static const char* const dead = "The handle names no living object";

static void wrong_handles(talvoren_object basket) {
    talvoren_object released;
    OK(talvoren_create("Sample.Basket", &released));
    OK(talvoren_release(released));
    /* One handle that was living a moment ago and two made up; all must be told from living ones. */
    const talvoren_object made_up[] = {released, 12345, UINT64_MAX};
    for (size_t i = 0; i < sizeof made_up / sizeof *made_up; ++i) {
        refuses(made_up[i], TALVOREN_INVALID_HANDLE, dead);
        FAILS(talvoren_release(made_up[i]), TALVOREN_INVALID_HANDLE, dead);
        FAILS(put(basket, "Customer", object(made_up[i])), TALVOREN_INVALID_HANDLE, dead);
        FAILS(talvoren_subscribe(basket, made_up[i]), TALVOREN_INVALID_HANDLE, dead);
    }
    refuses(0, TALVOREN_OBJECT_REQUIRED, "Object required");
    /* Releasing 0 succeeds, although other calls refuse it. */
    OK(talvoren_release(0));
    CHECK(total(basket) == 18);
}

int main(void) {
    talvoren_object basket;
    OK(talvoren_create("Sample.Basket", &basket));
    /* The order counts: these functions share one basket, and later ones rely on its contents,
       such as the totals of 17 and then 18. */
    properties_and_methods(basket);
    out_parameters(basket);
    arrays(basket);
    events_and_own_objects(basket);
    descriptions(basket);
    errors(basket);
    wrong_handles(basket);

    /* The basket still lives, so the library must stay loaded. */
    CHECK(DllCanUnloadNow() == TALVOREN_FALSE);
    OK(talvoren_release(basket));
    FAILS(talvoren_release(basket), TALVOREN_INVALID_HANDLE, "");
    FAILS(add(basket, "Late", 1), TALVOREN_INVALID_HANDLE, "");
    refuses(basket, TALVOREN_INVALID_HANDLE, dead);
    /* Succeeds only if nothing above left an object behind. */
    OK(DllCanUnloadNow());
    return 0;
}
