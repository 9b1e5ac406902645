"""Reading the Debian word lists, and two small hand-made lists per language: common
words (a frequency hint: they are picked far more often, but only when the Debian list
holds them too) and words never to be used."""

import os
import re

SOURCES = {
    "en_us": "/usr/share/dict/american-english",
    "en_gb": "/usr/share/dict/british-english",
    "fr": "/usr/share/dict/french",
    "de": "/usr/share/dict/ngerman",
    "ru": "/usr/share/hunspell/ru_RU.dic",
}
RU_AFFIXES = "/usr/share/hunspell/ru_RU.aff"

COMMON = {
    "en": """the of and a to in is you that it he was for on are as with his they at be this have from
    or one had by word but not what all were we when your can said there use an each which she do how their
    if will up other about out many then them these so some her would make like him into time has look two
    more write go see number no way could people my than first water been call who oil its now find long down
    day did get come made may part over new sound take only little work know place year live me back give most
    very after thing our just name good sentence man think say great where help through much before line right
    too mean old any same tell boy follow came want show also around form three small set put end does another
    well large must big even such because turn here why ask went men read need land different home us move try
    kind hand picture again change off play spell air away animal house point page letter mother answer found
    study still learn should world high every near add food between own below country plant last school father
    keep tree never start city earth eye light thought head under story saw left few while along might close
    something seem next hard open example begin life always those both paper together got group often run
    important until children side feet car mile night walk white sea began grow took river four carry state once
    book hear stop without second later miss idea enough eat face watch far real almost let above girl sometimes
    mountain cut young talk soon list song being leave family body music color stand sun question fish area mark
    dog horse birds problem complete room knew since ever piece told usually friends easy heard order red door
    sure become top ship across today during short better best however low hours black products happened whole
    measure remember early waves reached listen wind rock space covered fast several hold himself toward five
    step morning passed vowel true hundred against pattern table north slowly money map farm pulled draw voice
    seen cold cried plan notice south sing war ground fall king town unit figure certain field travel wood fire
    upon done english road half ten fly gave box finally wait correct oh quickly person became shown minutes
    strong verb stars front feel fact inches street decided contain course surface produce building ocean class
    note nothing rest carefully scientists inside wheels stay green known island week less machine base ago stood
    plane system behind ran round boat game force brought understand warm common bring explain dry though
    language shape deep thousands yes clear equation yet government filled heat full hot check object am rule
    among noun power cannot able six size dark ball material special heavy fine pair circle include built
    sad dad glad fall all ask has had hall flag flash salad lads gas half dash shall add ads as fad jade
    desk idea side slide field feel fish kids lake like milk said sale seed ship shell sky tea tie tide""",
    "fr": """le de un une et est en que qui dans pour pas sur au avec il elle ce on ne se par plus mais
    nous vous ils elles sa son ses leur mon ma mes ton ta tes du des les la lui tout tous faire dire voir
    aller venir avoir bien aussi comme donc alors encore sous sans chez entre jour nuit temps monde homme
    femme enfant main tout petit grand bon beau nouveau jeune vieux long haut bas rouge vert blanc noir bleu
    maison porte fils fille mer soleil ciel lune terre feu eau air vent pluie neige fleur arbre bois route rue
    ville pays livre mot nom table chaise lit chat chien cheval oiseau poisson pain vin sel lait fromage fruit
    pomme poire jardin champ mur toit salle classe lundi mardi jeudi vendredi samedi dimanche matin soir midi
    ami amie famille pour quand puis ici tard vite fort doux dur froid chaud joli rond plein vide seul tous
    il y a dit fait mis pris vu lu su eu but sol lac mal mot nid nez os riz sac toi moi lui vous hier demain
    parle dit mange joue chante danse lit rit court part sort dort vient tient prend rend vend pense aime
    regarde cherche trouve donne porte garde marche monte passe reste tombe tourne travail question histoire
    musique image papier stylo sucre salade soupe tarte gateau jus the cafe""",
    "de": """der die das und ist in den von zu mit sich des auf nicht ein eine als auch es an er so dem
    hat aus bei sie nach wird noch wie einem oder war zum um dass sind am vor zur bis ich wir ihr man sein
    mehr kann nur wenn aber durch unter ja nein hier dort da immer heute morgen jetzt schon sehr gut viel
    alt neu jung lang kurz hoch tief klein rot blau gelb gross alle jede jeder kein keine mein dein unser
    Haus Hund Katze Kind Frau Mann Tag Nacht Jahr Zeit Welt Land Stadt Dorf Weg Wald Feld Berg See Meer
    Wasser Feuer Luft Licht Sonne Mond Stern Baum Blume Garten Hof Tisch Stuhl Bett Tor Fenster Buch Wort
    Satz Bild Brot Milch Salz Obst Apfel Birne Fisch Vogel Pferd Kuh Schaf Glas Tasse Hand Kopf Fuss Auge
    Ohr Mund Nase Arm Bein Herz Freund Schule Lehrer Arbeit Spiel Ball Lied Musik Name Vater Mutter Bruder
    Schwester Onkel Tante Oma Opa Familie Zug Auto Rad Schiff Post Brief Geld Preis Rest Ende Anfang Frage
    gehen kommen sehen geben nehmen machen sagen finden bleiben liegen stehen denken sprechen lesen singen
    spielen laufen fahren fliegen essen trinken schlafen wohnen leben lernen lachen holen helfen suchen
    kaufen zahlen fragen hoffen rufen hat habe hast haben ist bin bist sind war wird will soll muss darf
    sagt geht kommt sieht gibt nimmt macht fand lief sah gab lag nah fern still laut leise warm kalt
    Glas Gras Saal Salat Schal Hals Last Dach Gold Lampe Kiste Decke Insel Ufer Regen Eis Nebel
    gelaufen gefunden Sommer Winter Herbst""",
    "ru": """и в не на я он с что а по это она этот к но они мы как из у который то за свой весь год от
    так о для ты же все тот мочь вы человек такой его сказать только или ещё бы себя один как уже до время
    если сам когда другой вот говорить наш мой знать стать при чтобы дело жизнь кто первый очень два день
    её новый рука даже во со раз где там под можно ну какой после их работа без самый потом надо хотеть ли
    слово идти большой должен место иметь ничто то сейчас тут лицо каждый друг нет теперь ни глаз тоже тогда
    видеть вопрос через да здесь дом да конечно сторона голова другой мир город работать дверь вода земля
    окно стол стул книга письмо школа урок мама папа брат сестра дочь сын бабушка дедушка лес поле река море
    небо солнце луна звезда снег дождь ветер утро вечер ночь зима весна лето осень хлеб молоко сыр суп чай
    сад дорога улица парк машина поезд корабль песня музыка игра мяч кот собака птица рыба лошадь цветок
    дерево трава ягода яблоко груша каша масло сахар соль мёд рад рада да добрый злой старый молодой
    красный белый чёрный синий зелёный высокий низкий тёплый холодный хорошо плохо быстро медленно тихо
    громко далеко близко рано поздно много мало дома ваза лава фаза два дал дала дало жало жара ода
    пол пора лапа папа право парад провод долг долго вдова вход""",
}

# Whole words to leave out, and beginnings that leave out every word starting so.
BLOCK_WORDS = {
    "en": """ass asses arse arses asshole fag fags faggot shag shags shagged slag slags slut sluts whore whores
    dick dicks cock cocks cunt fuck shit piss pissed tit tits titty twat wank bitch bitches bastard damn damned
    hell nigger negro negroes jap japs kike spic spics gook wop wops dago rape raped rapes rapist sex sexy porn
    nude nudes naked kill kills killed killer murder suicide nazi nazis hitler drug drugs cocaine heroin crap
    butt butts boob boobs poo poop homo homos dyke dykes queer retard retarded spastic spaz cripple pussy anal
    anus penis vagina semen sperm orgasm erotic horny dildo hooker pimp pimps kinky fetish incest molest junkie
    hag hags knob knobs nob bollocks bugger sod sods git gits prick pricks scum slave slaves lynch lynched
    gay gays lesbian bum bums booze drunk hussy tart tarts harlot wench bimbo floozy jerk jerks idiot idiots
    moron stupid dope dopes weed pot hash stoned fart farts puke vomit bloody strip stripper lust
    shat shite turd turds pee peed pees crappy boozer boozers boozy booziest boozier sadist sadistic sadism
    homie homies pansy pansies fairy fairies sissy sissies sissier wimp wimps fatso fatty loser losers
    puke pukes puked slammer humiliate humiliates""",
    "fr": """con cons conne connes connard merde putain pute putes salope bite bites couille couilles cul culs
    nique niquer baise baiser chier foutre bordel negre negres nazi nazis viol violer sexe porno pede pedes
    gouine salaud salauds branler chatte nichon nichons zizi zob pisse pisser caca idiot idiote cocu garce
    tuer tue drogue drogues mort morts crever""",
    "de": """Arsch arsch Scheisse scheisse Fick fick ficken Hure Huren Nutte Nutten Schlampe Fotze Schwanz
    Titte Titten Neger Nazi Nazis Hitler Schwuchtel Spast Kacke kacken pissen Pisse Wichser wichsen Mord
    morden Sex Porno geil Penis Vagina Idiot Depp Trottel Drogen Koks Sau Saufen saufen Schwein Hetze
    Mist Kot Tod tot toten Leiche Dummkopf dumm doof blöd""",
    "ru": """хуй хуя хую хер жопа сука суки сучка говно дерьмо блядь бля мудак пидор гандон гондон шлюха срать
    ссать секс порно нацист жид жиды чмо урод мразь дура дурак идиот тупой смерть убить труп""",
}
BLOCK_PREFIXES = {
    "en": "ovulat sex opium obscen fuck shit cunt nigg whor slut porn rapis pedo paedo dildo wank twat bitch bastard penis vagin sperm "
          "semen orgas erot masturb pervert nazi homosex genital testic scrot jew gypsy gypsies sexual sexist "
          "hooker prostitut condom pubic pube nipple breast boob butt buttock tampon vomit heroin cocain "
          "murder suicid corpse lynch slaughter massacr genocid terroris bomb sodom incest",
    "fr": "encul nique baise branl putain salop connar foutr pedo porno niqu vagin penis sexe sexu nazi negr "
          "juif juive bougnoul bicot pouffiass poufiass chiott crott merd orgas sperm prostitu drogu suicid "
          "cadavr tuer tuez tuai tuas nichon bitte fascis meurtr damn assassin",
    "de": "arsch fick hure nutte schlamp fotze schwanz titt neger nazi hitler schwuchtel spast kack piss wichs "
          "porno penis vagina mord drog schei nigg kotz vergewalt dildo sex allah aids jude juden zigeun bums "
          "puff bordell nackt erotik orgas sperma kondom leich selbstmord erot geil depp behindert mafi "
          "krüppel krüppl schlacht hinricht folter obszön",
    "ru": "хуй хуе хуя хую пизд ебат ебал ебан ебу ёб бляд сучк мудак мудил говн жоп срат ссат пидо пидр "
          "гандон гондон шлюх дерьм секс порн нацис жид педик педо дроч мраз залуп манд трах убий убит "
          "выжр жрал жрат жрёт жру дылд рвот блев случк еврей негр цыган чурк хохл москал черножоп голуб "
          "гомо лесби насил курв стерв сволоч подонк ублюд засран обосс пердe перд пукн сисек сиськ титьк "
          "наркот героин кокаин бомж обмоч люэс сифил гонор мочеис мочев понос быдл выжир",
}


def family(language):
    return language.split("_")[0]


def blocked(word, language):
    fam = family(language)
    lower = word.lower()
    if word in BLOCK_WORDS[fam].split() or lower in BLOCK_WORDS[fam].split():
        return True
    return any(lower.startswith(p) for p in BLOCK_PREFIXES[fam].split())


def _german_noun(word, known):
    """A capitalised entry counts as a noun when the list holds one of its inflected
    forms too; names rarely have one."""
    return any(word + end in known for end in ("e", "en", "es", "n", "er", "ern", "nen"))


def _plain_list(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip()]


def _russian_words():
    """The stems of the hunspell dictionary with their suffix rules applied, so that the
    texts can use inflected forms."""
    rules = {}
    with open(RU_AFFIXES, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 5 and parts[0] == "SFX":
                flag, strip, add, cond = parts[1], parts[2], parts[3], parts[4]
                strip = "" if strip == "0" else strip
                add = "" if add == "0" else add.split("/")[0]
                rules.setdefault(flag, []).append((strip, add, re.compile("(?:" + cond + ")$")))
    words = []
    with open(SOURCES["ru"], encoding="utf-8") as f:
        next(f)
        for line in f:
            stem, _, flags = line.strip().partition("/")
            if not stem or stem[0].isupper():
                continue
            words.append(stem)
            for flag in flags:
                for strip, add, cond in rules.get(flag, ()):
                    if cond.search(stem) and stem.endswith(strip):
                        words.append(stem[: len(stem) - len(strip)] + add)
    return words


def load_words(language):
    """All usable words of a language, deduplicated and in a fixed order."""
    if family(language) == "ru":
        raw = _russian_words()
    else:
        raw = _plain_list(SOURCES[language])
    keep_nouns = family(language) == "de"
    known = set(raw) if keep_nouns else set()
    out = set()
    for w in raw:
        if len(w) > 12 or not w.replace("'", "").isalpha():
            continue
        # German nouns keep their capital; elsewhere a capital marks a name, left out.
        if not keep_nouns and w != w.lower():
            continue
        if keep_nouns and (w[1:] != w[1:].lower() or (w[0].isupper() and not _german_noun(w, known))):
            continue
        # "vögeln" is vulgar, the birds ("Vögel") are not.
        if keep_nouns and w.startswith("vögel"):
            continue
        if "'" in w and family(language) != "en" and not (family(language) == "fr" and w.count("'") == 1 and not w.endswith("'s")):
            continue
        if w.startswith("'") or w.endswith("'") or blocked(w.replace("'s", ""), language):
            continue
        out.add(w)
    return sorted(out)


def common_words(language, available):
    fam = family(language)
    return sorted({w for w in COMMON[fam].split() if w in available and not blocked(w, language)})


def check_sources():
    missing = [p for p in list(SOURCES.values()) + [RU_AFFIXES] if not os.path.exists(p)]
    if missing:
        raise SystemExit("missing word lists: " + ", ".join(missing) +
                         "\ninstall them with: apt-get install wamerican wbritish wfrench wngerman hunspell-ru")
