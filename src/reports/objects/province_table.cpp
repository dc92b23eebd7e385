/*
 * Holds the fixed list of provinces and the names of the regions they belong to. The two arrays
 * are tied by number: the last value in a province's row is an index into the region names. Both
 * are constants for the whole run, so callers may keep pointers and views into them.
 */
#include "reports/objects/province_table.hpp"

#include "platform/base/errors.hpp"

#include <array>

namespace talvoren {
namespace {

// Rows stand in plate order, and each gives the plate number, name, seed point and region. Ankara
// is plate 6 with its seed at 220, 120 in region 6, "İç Anadolu". y grows southwards: Sinop is at
// 40, Hatay at 250. Missing rows would still compile, as blank entries, so the count needs care.
// "Afyon" and "İçel" must keep these spellings, because the outline reader turns the newer names
// into them before it searches here.
constexpr std::array<Province, provinceCount> table{{
    {1, "Adana", 300, 210, 1},          {2, "Adıyaman", 410, 190, 4},   {3, "Afyon", 150, 150, 0},
    {4, "Ağrı", 550, 100, 3},           {5, "Amasya", 320, 80, 5},      {6, "Ankara", 220, 120, 6},
    {7, "Antalya", 150, 220, 1},        {8, "Artvin", 505, 45, 5},      {9, "Aydın", 60, 190, 0},
    {10, "Balıkesir", 60, 110, 2},      {11, "Bilecik", 130, 100, 2},   {12, "Bingöl", 490, 140, 3},
    {13, "Bitlis", 530, 160, 3},        {14, "Bolu", 190, 80, 5},       {15, "Burdur", 120, 200, 1},
    {16, "Bursa", 100, 100, 2},         {17, "Çanakkale", 25, 90, 2},   {18, "Çankırı", 240, 80, 6},
    {19, "Çorum", 280, 80, 5},          {20, "Denizli", 100, 180, 0},   {21, "Diyarbakır", 470, 180, 4},
    {22, "Edirne", 30, 40, 2},          {23, "Elazığ", 450, 160, 3},    {24, "Erzincan", 420, 110, 3},
    {25, "Erzurum", 490, 90, 3},        {26, "Eskişehir", 180, 120, 6}, {27, "Gaziantep", 380, 220, 4},
    {28, "Giresun", 410, 80, 5},        {29, "Gümüşhane", 430, 80, 5},  {30, "Hakkari", 590, 190, 3},
    {31, "Hatay", 330, 250, 1},         {32, "Isparta", 160, 190, 1},   {33, "İçel", 260, 230, 1},
    {34, "İstanbul", 110, 60, 2},       {35, "İzmir", 50, 170, 0},      {36, "Kars", 540, 70, 3},
    {37, "Kastamonu", 260, 50, 5},      {38, "Kayseri", 320, 160, 6},   {39, "Kırklareli", 60, 30, 2},
    {40, "Kırşehir", 260, 130, 6},      {41, "Kocaeli", 130, 70, 2},    {42, "Konya", 215, 190, 6},
    {43, "Kütahya", 100, 130, 0},       {44, "Malatya", 390, 160, 3},   {45, "Manisa", 50, 150, 0},
    {46, "KahramanMaraş", 350, 190, 1}, {47, "Mardin", 490, 200, 4},    {48, "Muğla", 60, 210, 0},
    {49, "Muş", 520, 140, 3},           {50, "Nevşehir", 290, 150, 6},  {51, "Niğde", 280, 190, 6},
    {52, "Ordu", 380, 70, 5},           {53, "Rize", 480, 60, 5},       {54, "Sakarya", 150, 70, 2},
    {55, "Samsun", 320, 60, 5},         {56, "Siirt", 530, 180, 4},     {57, "Sinop", 290, 40, 5},
    {58, "Sivas", 350, 120, 6},         {59, "Tekirdağ", 40, 60, 2},    {60, "Tokat", 360, 90, 5},
    {61, "Trabzon", 460, 70, 5},        {62, "Tunceli", 440, 130, 3},   {63, "Şanlıurfa", 430, 200, 4},
    {64, "Uşak", 110, 160, 0},          {65, "Van", 590, 150, 3},       {66, "Yozgat", 300, 120, 6},
    {67, "Zonguldak", 190, 60, 5},      {68, "Aksaray", 250, 170, 6},   {69, "Bayburt", 455, 88, 5},
    {70, "Karaman", 230, 220, 6},       {71, "Kırıkkale", 250, 120, 6}, {72, "Batman", 510, 180, 4},
    {73, "Şırnak", 540, 190, 4},        {74, "Bartın", 210, 40, 5},     {75, "Ardahan", 540, 50, 3},
    {76, "Iğdır", 590, 90, 3},          {77, "Yalova", 110, 80, 2},     {78, "Karabük", 220, 60, 5},
    {79, "Kilis", 360, 230, 4},         {80, "Osmaniye", 340, 220, 1},  {81, "Düzce", 170, 70, 5},
}};

// The order is fixed by the numbers in the province rows, which run from 0 to 6; moving a name
// would relabel its provinces. The last entry stands for all regions together and belongs to no
// row.
constexpr std::array<std::string_view, allRegions + 1> regions{
    "Ege", "Akdeniz", "Marmara", "Doğu Anadolu", "G. Doğu Anadolu", "Karadeniz", "İç Anadolu", "Tüm Bölgeler"};

} // namespace

std::span<const Province> provinces() {
    return table;
}

// `allRegions` is a valid argument, while -1 or `allRegions + 1` raises an error that carries the
// number.
std::string_view regionName(int region) {
    if (region < 0 || region > allRegions) throw EListError{region};
    return regions[static_cast<std::size_t>(region)];
}

} // namespace talvoren
