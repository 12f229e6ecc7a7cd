#include "travel/lawlinks.h"

namespace travel {

const QList<LawLink>& lawLinks()
{
    // One decree a year sets the rate per kilometre and the fuel prices and
    // repeals the year before's; only the newest is in force. The decrees
    // after 2010 have no reference known in the information system: their
    // labels open the public text. The in-year amendments (2021–2023) are
    // shown in the public text of the year's decree.
    static const QList<LawLink> list = {
        {"lnkCestovniNahrady1", "§157 zákoníku práce", 13986, 1124, "https://www.e-sbirka.cz/sb/2006/262#par_157"},
        {"lnkCestovniNahrady3", "451/2008 Sb.", 16900, 0, "https://www.e-sbirka.cz/sb/2008/451", true},
        {"lnkCestovniNahrady4", "462/2009 Sb.", 18353, 0, "https://www.e-sbirka.cz/sb/2009/462", true},
        {"lnkCestovniNahrady5", "377/2010 Sb.", 20645, 0, "https://www.e-sbirka.cz/sb/2010/377", true},
        {"lnkCestovniNahrady6", "429/2011 Sb. pro rok 2012", 0, 0, "https://www.e-sbirka.cz/sb/2011/429", true},
        {"lnkCestovniNahrady7", "472/2012 Sb. pro rok 2013", 0, 0, "https://www.e-sbirka.cz/sb/2012/472", true},
        {"lnkCestovniNahrady8", "435/2013 Sb. pro rok 2014", 0, 0, "https://www.e-sbirka.cz/sb/2013/435", true},
        {"lnkCestovniNahrady9", "328/2014 Sb. pro rok 2015", 0, 0, "https://www.e-sbirka.cz/sb/2014/328", true},
        {"lnkCestovniNahrady10", "385/2015 Sb. pro rok 2016", 0, 0, "https://www.e-sbirka.cz/sb/2015/385", true},
        {"lnkCestovniNahrady11", "440/2016 Sb. pro rok 2017", 0, 0, "https://www.e-sbirka.cz/sb/2016/440", true},
        {"lnkCestovniNahrady12", "463/2017 Sb. pro rok 2018", 0, 0, "https://www.e-sbirka.cz/sb/2017/463", true},
        {"lnkCestovniNahrady13", "333/2018 Sb. pro rok 2019", 0, 0, "https://www.e-sbirka.cz/sb/2018/333", true},
        {"lnkCestovniNahrady14", "358/2019 Sb. pro rok 2020", 0, 0, "https://www.e-sbirka.cz/sb/2019/358", true},
        {"lnkCestovniNahrady15", "589/2020 Sb. pro rok 2021", 0, 0, "https://www.e-sbirka.cz/sb/2020/589", true},
        {"lnkCestovniNahrady16", "511/2021 Sb. pro rok 2022", 0, 0, "https://www.e-sbirka.cz/sb/2021/511", true},
        {"lnkCestovniNahrady17", "467/2022 Sb. pro rok 2023", 0, 0, "https://www.e-sbirka.cz/sb/2022/467", true},
        {"lnkCestovniNahrady18", "398/2023 Sb. pro rok 2024", 0, 0, "https://www.e-sbirka.cz/sb/2023/398", true},
        {"lnkCestovniNahrady19", "475/2024 Sb. pro rok 2025", 0, 0, "https://www.e-sbirka.cz/sb/2024/475", true},
        {"lnkCestovniNahrady20", "573/2025 Sb. pro rok 2026", 0, 0, "https://www.e-sbirka.cz/sb/2025/573"},
    };
    return list;
}

} // namespace travel
