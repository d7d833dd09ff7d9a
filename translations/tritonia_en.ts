<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Crimes</name>
    <message>
        <source>Е-е-е, чувак %1 наши</source>
        <translation>Ye-e-ah, mate, %1 in the bag</translation>
    </message>
    <message>
        <source>Йоуу, мы замутили целых %1!!</source>
        <translation>Wa-hey, we bagged a cool %1!!</translation>
    </message>
    <message>
        <source>У нас плюс %1</source>
        <translation>We&apos;re up %1</translation>
    </message>
    <message>
        <source>У нас кармане уже %1</source>
        <translation>That&apos;s %1 in our pocket already</translation>
    </message>
    <message>
        <source>Отлично сработались. Вознаграждение %1</source>
        <translation>Great teamwork. The take: %1</translation>
    </message>
    <message>
        <source>Ну, что сказать, 
        + %1</source>
        <translation>Well, what can I say, 
        + %1</translation>
    </message>
    <message>
        <source>Вы облажались, с вас штраф в размере 
       %1</source>
        <translation>You blew it, and the fine comes to 
       %1</translation>
    </message>
    <message>
        <source>Вас запалили, вы еле унесли ноги.</source>
        <translation>You got spotted and barely got away.</translation>
    </message>
    <message>
        <source>Вы собрались на дело...</source>
        <translation>You set out on a heist...</translation>
    </message>
    <message>
        <source>Ночью...</source>
        <translation>At night...</translation>
    </message>
    <message>
        <source>Итак...</source>
        <translation>And so...</translation>
    </message>
    <message numerus="yes">
        <source>Банда - %n человек(а)</source>
        <translation>
            <numerusform>The gang: %n man</numerusform>
            <numerusform>The gang: %n men</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gang</name>
    <message>
        <source>Робин Худ</source>
        <translation>Robin Hood</translation>
    </message>
    <message>
        <source>Одноглазый Джо</source>
        <translation>One-eyed Joe</translation>
    </message>
    <message>
        <source>Сэм Скотсон</source>
        <translation>Sam Brutson</translation>
    </message>
    <message>
        <source>Гейлорд Факер</source>
        <translation>Gaylord Focker</translation>
    </message>
    <message>
        <source>Пьяный бомж Вася</source>
        <translation>Billy the drunken tramp</translation>
    </message>
    <message>
        <source>Гаррик Бобсон</source>
        <translation>Garrick Bobson</translation>
    </message>
    <message>
        <source>Хэнк Трюмсон</source>
        <translation>Hank Bilgeson</translation>
    </message>
</context>
<context>
    <name>Islands</name>
    <message>
        <source>о. Ямайка</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>о. Гватемала</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>о. Святого Роджера</source>
        <translation>St Roger</translation>
    </message>
    <message>
        <source>о. Акулий Клык</source>
        <translation>Shark&apos;s Fang</translation>
    </message>
    <message>
        <source>о. Черноблево</source>
        <translation>Chernobarf</translation>
    </message>
    <message>
        <source>о. Куба</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>о. Ван дер Шмольда</source>
        <translation>Van der Schmold</translation>
    </message>
    <message>
        <source>о. Святой Виктории</source>
        <translation>St Victoria</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message numerus="yes">
        <source>%n пиастров</source>
        <translation>
            <numerusform>%n piastre</numerusform>
            <numerusform>%n piastres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Аноним</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Анонимная банда</source>
        <translation>Anonymous gang</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Тритония</source>
        <translation>Tritonia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не является целым числом</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
</context>
<context>
    <name>Ships</name>
    <message>
        <source>Шлюп</source>
        <translation>Sloop</translation>
    </message>
    <message>
        <source>Шхуна</source>
        <translation>Schooner</translation>
    </message>
    <message>
        <source>Бригантина</source>
        <translation>Brigantine</translation>
    </message>
    <message>
        <source>Баркентина</source>
        <translation>Barquentine</translation>
    </message>
    <message>
        <source>Бриг</source>
        <translation>Brig</translation>
    </message>
    <message>
        <source>Каравелла</source>
        <translation>Caravel</translation>
    </message>
    <message>
        <source>Галеон</source>
        <translation>Galleon</translation>
    </message>
    <message>
        <source>Барк</source>
        <translation>Barque</translation>
    </message>
    <message>
        <source>Фрегат</source>
        <translation>Frigate</translation>
    </message>
    <message>
        <source>Уникальный</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Отсутсвует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Отсутствует</source>
        <translation>None</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Тритония</source>
        <translation>Tritonia</translation>
    </message>
    <message>
        <source>Общие данные</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Имя: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Статус:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Работа:</source>
        <translation>Job:</translation>
    </message>
    <message>
        <source>Деньги:</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>Рейтинг:</source>
        <translation>Rating:</translation>
    </message>
    <message>
        <source>Насроение: </source>
        <translation>Mood: </translation>
    </message>
    <message>
        <source>Ваш корабль</source>
        <translation>Your ship</translation>
    </message>
    <message>
        <source>Корабль: </source>
        <translation>Ship: </translation>
    </message>
    <message>
        <source>Паруса: </source>
        <translation>Sails: </translation>
    </message>
    <message>
        <source>Судно: </source>
        <translation>Hull: </translation>
    </message>
    <message>
        <source>Команда: </source>
        <translation>Crew: </translation>
    </message>
    <message>
        <source>Бюджет</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Денег: </source>
        <translation>Money: </translation>
    </message>
    <message>
        <source>Вы должны: </source>
        <translation>You owe: </translation>
    </message>
    <message>
        <source>Вам должны:</source>
        <translation>Owed to you:</translation>
    </message>
    <message>
        <source>Сегодня:</source>
        <translation>Today:</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>Магазин</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Верфь</source>
        <translation>Shipyard</translation>
    </message>
    <message>
        <source>Развлечения</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>Ростовщик</source>
        <translation>Moneylender</translation>
    </message>
    <message>
        <source>На рынок</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Море</source>
        <translation>Sea</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>Об игре</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Вы на шли на базаре чей-то кошелёк, в нём оказалось 150 пиастров!</source>
        <translation>You found somebody&apos;s purse at the market, with 150 piastres in it!</translation>
    </message>
    <message>
        <source>Выйдя на улицу вы вляпались в собачье дерьмо...
Вы потратили на чистку ботинков 2 пиастра!</source>
        <translation>You stepped outside and right into dog muck...
Getting your boots clean cost you 2 piastres!</translation>
    </message>
    <message>
        <source>Подскользнулся, упал, очнулся... а 20 пиастров куда-то улетели</source>
        <translation>You slipped, fell, came round... and 20 piastres had vanished</translation>
    </message>
    <message>
        <source>Файлы игры &quot;Тритония&quot; (*.tri)</source>
        <translation>Tritonia saved games (*.tri)</translation>
    </message>
    <message>
        <source>Вы совсем упали духом. Врач сказал, что вам осталось жить 4 дня...</source>
        <translation>Your spirits have hit rock bottom. The doctor gives you 4 days to live...</translation>
    </message>
    <message>
        <source>Умер...</source>
        <translation>Dead...</translation>
    </message>
    <message>
        <source>Что-то настроения нет, умереть что-ли?!</source>
        <translation>Feeling so low... might as well just die?!</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Загрузить игру</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Задайте имя сохраняемому файлу</source>
        <translation>Give your saved game a name</translation>
    </message>
    <message>
        <source>Файл сохранить не удалось</source>
        <translation>The file could not be saved</translation>
    </message>
    <message>
        <source>Файл успешно сохранён</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Файл открыть не удалось</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <source>Файл успешно загружен</source>
        <translation>File loaded</translation>
    </message>
    <message>
        <source>Корпус: </source>
        <translation>Hull: </translation>
    </message>
</context>
<context>
    <name>TForm10</name>
    <message>
        <source>Покупка корабля</source>
        <translation>Buying a ship</translation>
    </message>
    <message>
        <source>Шлюп - 1500</source>
        <translation>Sloop - 1,500</translation>
    </message>
    <message>
        <source>Шхуна - 3000</source>
        <translation>Schooner - 3,000</translation>
    </message>
    <message>
        <source>Бригантина - 4000</source>
        <translation>Brigantine - 4,000</translation>
    </message>
    <message>
        <source>Баркентина - 5000</source>
        <translation>Barquentine - 5,000</translation>
    </message>
    <message>
        <source>Бриг - 6000</source>
        <translation>Brig - 6,000</translation>
    </message>
    <message>
        <source>Каравелла - 8000</source>
        <translation>Caravel - 8,000</translation>
    </message>
    <message>
        <source>Галеон - 12000</source>
        <translation>Galleon - 12,000</translation>
    </message>
    <message>
        <source>Барк - 25000</source>
        <translation>Barque - 25,000</translation>
    </message>
    <message>
        <source>Фрегат - 45000</source>
        <translation>Frigate - 45,000</translation>
    </message>
    <message>
        <source>Уникальное ...</source>
        <translation>Unique...</translation>
    </message>
    <message>
        <source>Судно</source>
        <translation>Hull</translation>
    </message>
</context>
<context>
    <name>TForm11</name>
    <message>
        <source>На рынке ...</source>
        <translation>At the market...</translation>
    </message>
    <message>
        <source>Покупки</source>
        <translation>Shopping</translation>
    </message>
    <message>
        <source>Холодное оружие</source>
        <translation>Blades</translation>
    </message>
    <message>
        <source>Ножик - 20</source>
        <translation>Penknife - 20</translation>
    </message>
    <message>
        <source>Кинжал - 50</source>
        <translation>Dagger - 50</translation>
    </message>
    <message>
        <source>Ржавая рапира - 70</source>
        <translation>Rusty rapier - 70</translation>
    </message>
    <message>
        <source>Новая рапира - 120</source>
        <translation>New rapier - 120</translation>
    </message>
    <message>
        <source>Тяжёлый меч - 170</source>
        <translation>Heavy sword - 170</translation>
    </message>
    <message>
        <source>* Меч Ричарда * - 250</source>
        <translation>* Richard&apos;s sword * - 250</translation>
    </message>
    <message>
        <source>Огнестрельное оружие</source>
        <translation>Firearms</translation>
    </message>
    <message>
        <source>Старый мушкет - 30</source>
        <translation>Old musket - 30</translation>
    </message>
    <message>
        <source>Обычный мушкет - 50</source>
        <translation>Plain musket - 50</translation>
    </message>
    <message>
        <source>Длинноствольный - 100</source>
        <translation>Long musket - 100</translation>
    </message>
    <message>
        <source>Двустволка - 150</source>
        <translation>Double-barrel - 150</translation>
    </message>
    <message>
        <source>Пиратский мушкет - 250</source>
        <translation>Pirate musket - 250</translation>
    </message>
    <message>
        <source>* АК - 47 * - 500</source>
        <translation>* AK-47 * - 500</translation>
    </message>
    <message>
        <source>Банда</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Организовать</source>
        <translation>Start a gang</translation>
    </message>
    <message>
        <source>Распутить</source>
        <translation>Disband</translation>
    </message>
    <message>
        <source>Начать поиски</source>
        <translation>Recruit</translation>
    </message>
    <message>
        <source>В банде :</source>
        <translation>The gang:</translation>
    </message>
    <message>
        <source>Место для бандита</source>
        <translation>Bandit wanted</translation>
    </message>
    <message>
        <source>На дело</source>
        <translation>Heists</translation>
    </message>
    <message>
        <source>Ваша банда</source>
        <translation>Your gang</translation>
    </message>
    <message>
        <source>Бандитов 0</source>
        <translation>0 bandits</translation>
    </message>
    <message>
        <source>Оружие</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>Есть дело ...</source>
        <translation>Rob...</translation>
    </message>
    <message>
        <source>Кража сумочек</source>
        <translation>Passers-by</translation>
    </message>
    <message>
        <source>Ограбить дом</source>
        <translation>A house</translation>
    </message>
    <message>
        <source>Ограбить лавку</source>
        <translation>A stall</translation>
    </message>
    <message>
        <source>Ограбить магазин</source>
        <translation>A shop</translation>
    </message>
    <message>
        <source>Ограбить рост-ка</source>
        <translation>The moneylender</translation>
    </message>
    <message>
        <source>Грабануть банк</source>
        <translation>The bank</translation>
    </message>
    <message numerus="yes">
        <source>%n человек</source>
        <translation>
            <numerusform>%n man</numerusform>
            <numerusform>%n men</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Бандитов %n</source>
        <translation>
            <numerusform>%n bandit</numerusform>
            <numerusform>%n bandits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm12</name>
    <message>
        <source>Введите название банды</source>
        <translation>Name your gang</translation>
    </message>
    <message>
        <source>ОК&apos;ей</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Передумал</source>
        <translation>Never mind</translation>
    </message>
</context>
<context>
    <name>TForm13</name>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Отмена поиска</source>
        <translation>Cancel search</translation>
    </message>
    <message>
        <source>Поиск...
Ищу...</source>
        <translation>Searching...
Scouting...</translation>
    </message>
    <message>
        <source>Принять в банду</source>
        <translation>Sign them up</translation>
    </message>
    <message>
        <source>Очень жаль</source>
        <translation>Too bad</translation>
    </message>
    <message numerus="yes">
        <source>Найдено 
%n бандитов</source>
        <translation>
            <numerusform>Found 
%n bandit</numerusform>
            <numerusform>Found 
%n bandits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm14</name>
    <message>
        <source>Вы пошли на дело...</source>
        <translation>You went on a heist...</translation>
    </message>
</context>
<context>
    <name>TForm15</name>
    <message>
        <source>В таверне... Хочу нанять матросов!!</source>
        <translation>At the tavern... Hiring sailors!!</translation>
    </message>
    <message>
        <source>Скока нанимать будем?!</source>
        <translation>How many we hirin&apos;?!</translation>
    </message>
    <message>
        <source>Нанять</source>
        <translation>Hire</translation>
    </message>
    <message>
        <source>Уйти</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>TForm16</name>
    <message>
        <source>Вы уволены!! Прочь с корабля!!</source>
        <translation>You&apos;re fired!! Off the ship!!</translation>
    </message>
    <message>
        <source>Скока увольнять будем?!</source>
        <translation>How many we firin&apos;?!</translation>
    </message>
    <message>
        <source>Уволить</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Уйти</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>TForm17</name>
    <message>
        <source>Починка корабля</source>
        <translation>Ship repair</translation>
    </message>
    <message>
        <source>Почини свой корабль для дальнейших плаваний</source>
        <translation>Repair your ship for the voyages ahead</translation>
    </message>
    <message>
        <source>Паруса - </source>
        <translation>Sails - </translation>
    </message>
    <message>
        <source>Судно - </source>
        <translation>Hull - </translation>
    </message>
    <message>
        <source>Yes, я согласен</source>
        <translation>Oui, go ahead</translation>
    </message>
    <message>
        <source>До свидания</source>
        <translation>Goodbye</translation>
    </message>
</context>
<context>
    <name>TForm18</name>
    <message>
        <source>Об игре</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Тритония</source>
        <translation>Tritonia</translation>
    </message>
    <message>
        <source>© 2026 проект «Тритония»</source>
        <translation>© 2026 the Tritonia project</translation>
    </message>
    <message>
        <source>Разработка: проект «Тритония»</source>
        <translation>Made by the Tritonia project</translation>
    </message>
    <message>
        <source>С пожеланиями, советам, обнаруженными глюками</source>
        <translation>Suggestions, advice, bugs you&apos;ve found:</translation>
    </message>
    <message>
        <source>пишите на </source>
        <translation>write to </translation>
    </message>
    <message>
        <source>Новую версию игры вы найдёте на</source>
        <translation>The latest version of the game is at</translation>
    </message>
</context>
<context>
    <name>TForm19</name>
    <message>
        <source>Море-море...</source>
        <translation>The sea, the sea...</translation>
    </message>
    <message>
        <source>Судовой журнал</source>
        <translation>Ship&apos;s log</translation>
    </message>
    <message>
        <source>На вас напали пираты, они об этом пожалели
Обокрав их бедное судёнышко, вы наскребли 456  пиастров</source>
        <translation>Pirates attacked you and lived to regret it
Looting their poor little tub, you scraped together 456 piastres</translation>
    </message>
    <message>
        <source>На вас напали пираты, вы чуть не потонули</source>
        <translation>Pirates attacked you and nearly sent you to the bottom</translation>
    </message>
    <message>
        <source>Вдруг напали пираты, вы их порвали, как тузик грелку
В сундуке нашли 3500  пиастров</source>
        <translation>Pirates out of nowhere! You made mincemeat of them
In their chest you found 3,500 piastres</translation>
    </message>
    <message>
        <source>Пираты разбомбили вас начисто, вы чудом уцелели</source>
        <translation>The pirates shot you to pieces; by some miracle you survived</translation>
    </message>
    <message>
        <source>На вас напали пираты, вам хватило несколько секунд, чтобы с ними расправиться
Они отдали вам 8000  пиастров</source>
        <translation>Pirates attacked you; you dealt with them in a matter of seconds
They handed over 8,000 piastres</translation>
    </message>
    <message>
        <source>В тяжёлом бою пираты одолели вас, слава Богу, вы остались в живых.</source>
        <translation>The pirates got the better of you in a hard fight; thank God you came out alive.</translation>
    </message>
    <message>
        <source>Привезти груз на %1
</source>
        <translation>Deliver the cargo to %1
</translation>
    </message>
    <message>
        <source>
Корабль не в состоянии плыть
Нужна серьёзная починка!
</source>
        <translation>
The ship is in no state to sail
She needs serious repairs!
</translation>
    </message>
    <message>
        <source>
Задание успешно выполнено!

</source>
        <translation>
Cargo delivered safe and sound!

</translation>
    </message>
    <message>
        <source>Плывём...Плывём...З-е-м-л-я!!!</source>
        <translation>Sailing... Sailing... L-a-n-d h-o!!!</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Выбрать работу!</source>
        <translation>Pick a job!</translation>
    </message>
    <message>
        <source>Найди подходящую работу</source>
        <translation>Find a job that suits you</translation>
    </message>
    <message>
        <source>Грузчик / 5 пиастров</source>
        <translation>Docker / 5 piastres</translation>
    </message>
    <message>
        <source>Рыбак / 10 пиастров</source>
        <translation>Fisherman / 10 piastres</translation>
    </message>
    <message>
        <source>Вышибала / 25 пиастров</source>
        <translation>Bouncer / 25 piastres</translation>
    </message>
    <message>
        <source>Посыльный / 40 пиастров</source>
        <translation>Messenger / 40 piastres</translation>
    </message>
    <message>
        <source>Купец / 100 пиастров</source>
        <translation>Merchant / 100 piastres</translation>
    </message>
    <message>
        <source>Вернуться</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>          Поздравляем! Теперь вы грузчик!
Будете помогать капитанам разгружать судна!</source>
        <translation>          Congratulations! You&apos;re a docker now!
You&apos;ll help captains unload their ships!</translation>
    </message>
    <message>
        <source>Вы решили заняться рыбным промыслом!
             Я одобряю ваш выбор!</source>
        <translation>You&apos;ve decided to take up fishing!
             A fine choice, I say!</translation>
    </message>
    <message>
        <source>Вы устроились работать в Бордель вышибалой!</source>
        <translation>You got a job as a bouncer at the brothel!</translation>
    </message>
    <message>
        <source>Передавать указы мэра подчинённым - это не корову доить!</source>
        <translation>Carrying the mayor&apos;s orders to his officials is no walk in the park!</translation>
    </message>
    <message>
        <source>Вы стали купцом и теперь нанимаете судна для перевозки товаров</source>
        <translation>You&apos;re a merchant now, hiring ships to carry your goods</translation>
    </message>
    <message>
        <source>Вы не подходите по требованиям!</source>
        <translation>You don&apos;t meet the requirements!</translation>
    </message>
</context>
<context>
    <name>TForm20</name>
    <message>
        <source>Я предлагаю выгодню сделку</source>
        <translation>Have I got a deal for you</translation>
    </message>
    <message>
        <source>Я согласен!!</source>
        <translation>It&apos;s a deal!!</translation>
    </message>
    <message>
        <source>Это не для меня...Прощай</source>
        <translation>Not for me... Farewell</translation>
    </message>
    <message>
        <source>Ответить</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>У меня есть для вас выгодное предложение.
Как насчёт того, что вы в короткий срок
доставите груз на %1. А?!
Я хорошо заплачу: %2 по прибытию на остров</source>
        <translation>I&apos;ve got a nice little earner for you.
How about a quick run with a cargo
to %1? Eh?!
I&apos;ll pay well: %2 when you land there</translation>
    </message>
    <message>
        <source>Короче...тут дело для тебя есть.
Ты должен будешь привезти груз на
%1. Ну как согласен?
Разумеется небесплатно, с меня будет %2</source>
        <translation>Look... I&apos;ve got an errand for you.
You carry a cargo to
%1. Deal?
I&apos;ll make it worth your while: %2</translation>
    </message>
    <message>
        <source>Хэй, чувак, у меня к тебе дело!
Мне нужно, чтоб мой груз оказался на 
%1 через пару дней, поможешь?
С меня причитается %2</source>
        <translation>Oi, mate, I&apos;ve got business for you!
I need my cargo to get to
%1 in a couple of days, can you help?
It&apos;s worth %2 to me</translation>
    </message>
    <message>
        <source>Эй, парень, хочешь заработать %2 ?
Тогда слушай сюда: довезти груз до
%1 сможешь?
Тогда принамайся за дело !</source>
        <translation>Hey, lad, fancy earning %2?
Listen up: can you take a cargo
to %1?
Then get cracking!</translation>
    </message>
    <message>
        <source>Здравствуй, многоуважаемый! Я предлагаю
сделку: довези груз до %1
 и получи %2</source>
        <translation>Greetings, most esteemed sir! I propose
a deal: take a cargo to %1
and get %2</translation>
    </message>
    <message>
        <source>Do you speak English? А, так ты русский, ну
здорово, брат! Давай, как земляк земляку, 
помоги... Доставь этот груз на %1
Думаю тебе хватит %2</source>
        <translation>Parlez-vous français? Oh, you&apos;re English!
Well I never, a fellow countryman! Go on,
help me out... Take this cargo to %1
I reckon %2 should do you</translation>
    </message>
</context>
<context>
    <name>TForm21</name>
    <message>
        <source>Справка к игре &quot;Тритония&quot;</source>
        <translation>How to Play Tritonia</translation>
    </message>
    <message>
        <source>Я согласен</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>СПРАВКА К ИГРЕ &quot;ТРИТОНИЯ&quot;</source>
        <translation>HOW TO PLAY TRITONIA</translation>
    </message>
    <message>
        <source>ЦЕЛЬ - вы должны купить самый крутой 
корабль, заработать 500000 пиастров, 
организовать банду из семи человек.</source>
        <translation>GOAL: buy the meanest ship afloat,
make 500,000 piastres and put
together a gang of seven.</translation>
    </message>
    <message>
        <source>НАВИГАЦИЯ.</source>
        <translation>GETTING AROUND</translation>
    </message>
    <message>
        <source>а) Работа - место получения новой 
работы. Работу вам дадут, если вы 
подходите под её требования и у вас 
хватает очков рейтинга.</source>
        <translation>a) Jobs – where you find new work.
You&apos;ll get a job if you meet its
requirements and have enough
rating points.</translation>
    </message>
    <message>
        <source>б) Магазин - можно купить тот или иной 
предмет, без которого не дадут новую 
работу. Здесь же, если у вас есть 
корабль, можно договориться с купцом 
и отвезти его товар на другой остров.</source>
        <translation>b) Shop – sells the things you need
to land a better job. If you own
a ship, you can also strike a deal
here with a merchant to carry his
goods to another island.</translation>
    </message>
    <message>
        <source>в) Верфь - тут вы будете покупать корабли, 
чинить и продавать их, нанимать и 
увольнять матросов. Выбор - от шлюпа 
до фрегата, а есть ещё и современные 
корабли (авианосцы, подводные лодки), 
о которых пока умолчу. Когда вы 
покупаете новый корабль, старый 
достаётся хозяину верфи, поэтому 
сначала продайте его. После покупки 
корабля команду придётся нанимать 
заново. Цены указаны примерные.</source>
        <translation>c) Shipyard – here you buy ships,
repair and sell them, and hire and
fire sailors. The ships range from
a sloop to a frigate, and there are
modern ones too (aircraft carriers,
submarines), but mum&apos;s the word
on those for now. When you buy
a new ship, the old one goes to
the shipyard&apos;s owner, so sell it
first. After buying a ship you have
to hire a new crew. Prices are
approximate.</translation>
    </message>
    <message>
        <source>г) Развлечения - говорит само за себя. 
Четыре развлечения только поднимают 
настроение, а ещё четыре могут 
принести и немного денег.</source>
        <translation>d) Entertainment – no explanation
needed. Four pastimes just lift
your mood, and four more may win
you a little money as well.</translation>
    </message>
    <message>
        <source>д) Ростовщик - &quot;банк в 17-ом веке&quot;, так и 
есть. Долг растёт на 10% в неделю, 
вклад - на 5% в неделю. Пока вы не 
вернёте долг, новых денег ростовщик 
в долг не даст.</source>
        <translation>e) Moneylender – the 17th century&apos;s
answer to a bank. Debts grow by
10% a week, deposits by 5% a week.
Until you pay off your debt, he
won&apos;t lend you another coin.</translation>
    </message>
    <message>
        <source>е) Рынок - сразу скажу, что вы неправильно 
подумали: здесь не торгуют, здесь вы - 
вор. Создайте банду, найдите в неё 
людей, купите холодное и огнестрельное 
оружие и идите на дело. Начинать 
придётся с кошельков и мобильных 
телефонов, а до магазина ещё надо 
дорасти.</source>
        <translation>f) Market – let me say right away:
it&apos;s not what you think. Nobody
trades here; here you&apos;re a thief.
Start a gang, recruit some men,
buy blades and firearms and go
out on heists. You&apos;ll begin with
purses and mobile phones and
work your way up to shops.</translation>
    </message>
    <message>
        <source>ж) Море - здесь вы осуществляете свои 
плавания по морской карте. Договоритесь 
в магазине о грузе и плывите на 
названный остров - какой именно, 
подскажет судовой журнал внизу окна 
моря. Штормы ломают мачты и рвут 
паруса. Пираты обстреливают корабль, 
но сильный корабль сам их потопит и 
получит немного денег. Корабль в 
плохом состоянии (паруса и корпус) в 
море не выйдет, пока его не починят.</source>
        <translation>g) Sea – the sea chart, where you
make your voyages. Agree on a cargo
at the shop and sail to the island
named; the ship&apos;s log at the foot
of the sea window will remind you
which. Storms break masts and tear
sails. Pirates fire on your ship,
but a strong ship sinks them and
picks up a little money. A ship
with battered sails or hull won&apos;t
put to sea until she&apos;s repaired.</translation>
    </message>
    <message>
        <source>СОВЕТЫ ОТ АВТОРА.
Я рекомендую вам:
1) Брать в долг как можно реже: 
проценты могут обогнать зарплату.
2) Продавать старый корабль, прежде 
чем покупать новый.
3) Не играть в азартные игры, пока не 
заработаете достаточно денег: выиграть 
там трудно.</source>
        <translation>TIPS FROM THE AUTHOR
Take my advice:
1) Borrow as seldom as you can:
the interest may outrun your pay.
2) Sell your old ship before you
buy a new one.
3) Keep away from gambling until
you have money to spare: winning
there is hard.</translation>
    </message>
    <message>
        <source>НАПОСЛЕДОК.
Пройдите игру до конца: в награду вы 
узнаете коды (много денег, лучший 
корабль и многое другое), с которыми 
играть станет ещё интереснее.</source>
        <translation>ONE LAST THING
Play the game through to the end:
as a reward you&apos;ll learn the codes
(lots of money, the best ship and
more) that make the game even
more fun.</translation>
    </message>
    <message>
        <source>&quot;Тритония&quot;
Права принадлежат проекту &quot;Тритония&quot;
Разработка: проект &quot;Тритония&quot;
Выпуск 2026 года</source>
        <translation>Tritonia
© the Tritonia project
Made by the Tritonia project
Released in 2026</translation>
    </message>
</context>
<context>
    <name>TForm22</name>
    <message>
        <source>Введи своё имя</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm23</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>TForm24</name>
    <message>
        <source>ПОЗДРАВЛЯЕМ!!! Вы прошли игру полностью!!!</source>
        <translation>CONGRATULATIONS!!! You&apos;ve beaten the game!!!</translation>
    </message>
    <message>
        <source>Продолжить игру</source>
        <translation>Keep playing</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source> - 100000 пиастров</source>
        <translation> - 100,000 piastres</translation>
    </message>
    <message>
        <source> - лучший корабль</source>
        <translation> - the best ship</translation>
    </message>
    <message>
        <source> - настроение &quot;Супер&quot;</source>
        <translation> - &quot;Super&quot; mood</translation>
    </message>
    <message>
        <source> - ваш долг ростовщику онулируется</source>
        <translation> - your debt to the moneylender is wiped out</translation>
    </message>
    <message>
        <source> - ваша зарплата равна 1000 пиастров</source>
        <translation> - your pay is 1,000 piastres</translation>
    </message>
    <message>
        <source>ПОЗДРАВЛЯЮ ВАС!!! Вы прошли игру 
&quot;Тритония&quot; полностью!!!
Если хотите, можете пройти её снова, но 
только с кодами.
Для этого найдите в главном окне &quot;секретную 
область&quot; - она находится под текущим временем и 
представляет из себя 1 пиксель закрашенный 
красным цветом (при наведении мышкой на эту 
область курсор принимает вид руки). Нажмите на эту 
область, появится окно ввода кодов. Введите 
понравивщиеся вами коды:</source>
        <translation>CONGRATULATIONS!!! You have beaten Tritonia
all the way through!!!
If you like, you can play it through again,
but this time with the codes.
To do that, find the &quot;secret spot&quot; in the
main window: it is under today&apos;s date, a
single pixel painted red (with the mouse
over it, the pointer turns into a hand).
Click that spot and the code window
opens. Type in the codes you like:</translation>
    </message>
    <message>
        <source>Удачи Вам!</source>
        <translation>Good luck!</translation>
    </message>
</context>
<context>
    <name>TForm25</name>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Сменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Скорость игры</source>
        <translation>Game speed</translation>
    </message>
    <message>
        <source>1х</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>2х</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4х</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>Сохранить настройки и выйти</source>
        <translation>Save and close</translation>
    </message>
</context>
<context>
    <name>TForm26</name>
    <message>
        <source>Вы хотите начать новую игру ?</source>
        <translation>Do you want to start a new game?</translation>
    </message>
    <message>
        <source>ДА</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>НЕТ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Вы хотите начать новую игру?</source>
        <translation>Do you want to start a new game?</translation>
    </message>
    <message>
        <source>Вы действительно хотите выйти?</source>
        <translation>Do you really want to exit?</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Магазин</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>В продаже</source>
        <translation>For sale</translation>
    </message>
    <message>
        <source>Удочка - 20</source>
        <translation>Fishing rod - 20</translation>
    </message>
    <message>
        <source>Гантели - 70</source>
        <translation>Dumbbells - 70</translation>
    </message>
    <message>
        <source>Одежда - 100</source>
        <translation>Clothes - 100</translation>
    </message>
    <message>
        <source>Учебники - 500</source>
        <translation>Textbooks - 500</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Поговорить...</source>
        <translation>Talk...</translation>
    </message>
    <message>
        <source>Купить</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Уйти</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>С помощью этой уникаль-
ной удочки вы сможете
запросто ловить каждый
день по 10, а то и 20
рыбёшек. Фирма &quot;Кефаль&quot;</source>
        <translation>With this one-of-a-kind
rod you can easily catch
10 or even 20 little fish
a day. Made by
Mullet &amp; Co.</translation>
    </message>
    <message>
        <source>Таких гантелей вы нигде не
найдёте. Накачайте мышцы
и можете устраиваться
охранником или вышибалой
Сила есть - ума не надо!</source>
        <translation>You won&apos;t find dumbbells
like these anywhere. Bulk
up and get work as a
guard or a bouncer.
Who needs brains?</translation>
    </message>
    <message>
        <source>Модный прикид от Портня-
жного. Джинсы-стрэтч,
рубашка из натурального
хлопка и... КЕРЗОВЫЕ 
сапоги. В них вас возьмут 
на новую работу</source>
        <translation>A trendy outfit from the
house of Stitchworth:
stretch jeans, a pure
cotton shirt and... ARMY
JACKBOOTS. Dressed like
this, you&apos;ll walk into a
better job</translation>
    </message>
    <message>
        <source>Сборник учебников для
будущих бизнес-мэнов
и офицеров. 
Как правильно повышать
цену? Что делать, если 
на ваш корабль напали?
Как мочить поганых
пиратов... А также,
Как самому стать пи-
ратом. Эта книа отве- 
чает на эти и на мно-
гие другие вопросы...</source>
        <translation>A set of textbooks for
future businessmen
and officers.
How do you put your
prices up? What if
your ship is attacked?
How do you sink dirty
pirates? And how do you
turn pirate yourself?
These books answer
all that and plenty
more...</translation>
    </message>
    <message>
        <source>Не пора ли вам устроиться на работу?</source>
        <translation>Isn&apos;t it time you found a job?</translation>
    </message>
    <message>
        <source>
           Вы

           всё

        купили</source>
        <translation>
            You

         bought

            it all</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Верфь</source>
        <translation>Shipyard</translation>
    </message>
    <message>
        <source>Корабль</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>Покупка</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Продажа</source>
        <translation>Sell</translation>
    </message>
    <message>
        <source>Починка</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>Нанять</source>
        <translation>Hire</translation>
    </message>
    <message>
        <source>Уволить</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>У й т и</source>
        <translation>L e a v e</translation>
    </message>
    <message>
        <source>Нэту их, да!</source>
        <translation>Nary a soul, arr!</translation>
    </message>
    <message numerus="yes">
        <source>%n матросов</source>
        <translation>
            <numerusform>%n sailor</numerusform>
            <numerusform>%n sailors</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Развлечения</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>Проведи свой досуг у нас!!!</source>
        <translation>Spend your free time with us!!!</translation>
    </message>
    <message>
        <source>Поиграть в песочнице - 5</source>
        <translation>Play in the sandpit - 5</translation>
    </message>
    <message>
        <source>Поплавать в море - 10</source>
        <translation>Swim in the sea - 10</translation>
    </message>
    <message>
        <source>Прыгнуть со скалы - 20</source>
        <translation>Jump off a cliff - 20</translation>
    </message>
    <message>
        <source>Сходить в театр - 30</source>
        <translation>Go to the theatre - 30</translation>
    </message>
    <message>
        <source>Сыграть в кости !</source>
        <translation>Play dice!</translation>
    </message>
    <message>
        <source>Три стакана и шарик</source>
        <translation>Three cups and a ball</translation>
    </message>
    <message>
        <source>В дурака !</source>
        <translation>Beggar-my-neighbour!</translation>
    </message>
    <message>
        <source>Баскетбол - 1 на 1</source>
        <translation>Basketball - 1 on 1</translation>
    </message>
    <message>
        <source>Хватит !</source>
        <translation>Enough!</translation>
    </message>
    <message>
        <source>Подзаработай чуть-чуть</source>
        <translation>Go and earn a little first</translation>
    </message>
    <message>
        <source>А денег-то нет!</source>
        <translation>But you&apos;ve got no money!</translation>
    </message>
    <message>
        <source>Халявник, значит. В жизни бесплатного ничего нет!</source>
        <translation>A freeloader, eh? Nothing in life is free!</translation>
    </message>
    <message>
        <source>На какие Шиши?!</source>
        <translation>Pay with what, buttons?!</translation>
    </message>
    <message>
        <source>Вот умора, там же цена написана!</source>
        <translation>What a laugh, the price is right there on the sign!</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>У ростовщика</source>
        <translation>At the moneylender&apos;s</translation>
    </message>
    <message>
        <source>Взять в долг</source>
        <translation>Borrow</translation>
    </message>
    <message>
        <source>Отдать долг</source>
        <translation>Repay</translation>
    </message>
    <message>
        <source>Отдать на хранение</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Забрать свои деньги</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Бюджет</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>У вас денег</source>
        <translation>Your money</translation>
    </message>
    <message>
        <source>Вы должны</source>
        <translation>You owe</translation>
    </message>
    <message>
        <source>Вам должны</source>
        <translation>Owed to you</translation>
    </message>
    <message>
        <source>Выход здесь</source>
        <translation>Way out</translation>
    </message>
    <message>
        <source>Голодранец, тебе здесь нечего делать! Проваливай!</source>
        <translation>Ragamuffin, you&apos;ve no business here! Get lost!</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Сделай ставку !</source>
        <translation>Place your bet!</translation>
    </message>
    <message>
        <source>Ваша ставка :</source>
        <translation>Your bet:</translation>
    </message>
    <message>
        <source>Я передумал</source>
        <translation>Changed my mind</translation>
    </message>
    <message>
        <source>Согласен</source>
        <translation>Deal</translation>
    </message>
    <message>
        <source>На что играть собрался, на раздевание?</source>
        <translation>Playing for what, the shirt off your back?</translation>
    </message>
    <message>
        <source>Вы нас &quot;грабите&quot;, как не стыдно!</source>
        <translation>You&apos;re &quot;robbing&quot; us, shame on you!</translation>
    </message>
    <message>
        <source>Вы очень добрый и щедрый человек!</source>
        <translation>You are a very kind and generous person!</translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Скока вешать граммов?..</source>
        <translation>How much are we after, guv?</translation>
    </message>
    <message>
        <source>Ой, нет, не хочу !</source>
        <translation>Oh no, I&apos;d rather not!</translation>
    </message>
    <message>
        <source>Куда тебе столько? В кошелёк уже не влезет!</source>
        <translation>What do you want all that for? It won&apos;t fit in your purse!</translation>
    </message>
    <message>
        <source>Столько и в мой сундук не влезет!</source>
        <translation>Even my chest won&apos;t hold that much!</translation>
    </message>
    <message>
        <source>Взять в долг !</source>
        <translation>Borrow!</translation>
    </message>
    <message>
        <source>Отдать долг !</source>
        <translation>Repay!</translation>
    </message>
    <message>
        <source>Отдать на хранение !</source>
        <translation>Deposit!</translation>
    </message>
    <message>
        <source>Забрать свои деньги !</source>
        <translation>Withdraw!</translation>
    </message>
    <message>
        <source>А... губу раскатал... Больше %1 не дам!!</source>
        <translation>Ha... dream on... Not a coin over %1!!</translation>
    </message>
    <message>
        <source>Такие маленькие суммы в долг не даю!</source>
        <translation>I don&apos;t lend such small sums!</translation>
    </message>
    <message>
        <source>Сначала заработай столько!</source>
        <translation>Earn that much first!</translation>
    </message>
    <message>
        <source>Такие маленькие суммы не беру!</source>
        <translation>I don&apos;t take such small sums!</translation>
    </message>
    <message>
        <source>А мне больше и не надо!</source>
        <translation>I don&apos;t need any more than that!</translation>
    </message>
    <message>
        <source>Всё, что должен я отдам, но не больше!</source>
        <translation>I&apos;ll give back all I owe, but not a coin more!</translation>
    </message>
    <message>
        <source>За такой мелочью каждый раз в карман я лезть не буду</source>
        <translation>I&apos;m not digging into my pocket for small change like that</translation>
    </message>
</context>
<context>
    <name>TForm9</name>
    <message>
        <source>Уникальное !!! Выбери уникальный корабль!!!</source>
        <translation>One of a kind!!! Pick a ship like no other!!!</translation>
    </message>
    <message>
        <source>Авианосный крейсер пр.1123 Москва</source>
        <translation>Project 1123 carrier cruiser Moskva</translation>
    </message>
    <message>
        <source>Авианосный крейсер пр.1143.1 Киев</source>
        <translation>Project 1143.1 carrier cruiser Kiev</translation>
    </message>
    <message>
        <source>Авианосный крейсер пр.1143.3 Новороссийск</source>
        <translation>Project 1143.3 carrier cruiser Novorossiysk</translation>
    </message>
    <message>
        <source>Многоцелевая подводная лодка пр.971</source>
        <translation>Project 971 multi-purpose submarine</translation>
    </message>
    <message>
        <source>Противолодочный авианосный крейсер пр.1123 Москва</source>
        <translation>Project 1123 anti-submarine carrier cruiser Moskva</translation>
    </message>
    <message>
        <source>Ракетный катер пр.12421 Молния</source>
        <translation>Project 12421 missile boat Molniya</translation>
    </message>
    <message>
        <source>Ракетный крейсер пр.1164</source>
        <translation>Project 1164 missile cruiser</translation>
    </message>
    <message>
        <source>Эскадренный миноносец пр.956 Бесстрашный</source>
        <translation>Project 956 destroyer Besstrashny</translation>
    </message>
    <message>
        <source>Цена: </source>
        <translation>Price: </translation>
    </message>
    <message>
        <source>!! Купить !!</source>
        <translation>!! Buy !!</translation>
    </message>
    <message>
        <source>Зайду попозже...</source>
        <translation>I&apos;ll drop by later...</translation>
    </message>
    <message>
        <source>Корпус</source>
        <translation>Hull</translation>
    </message>
    <message>
        <source>Поздравляю вас с приобретением! Приходите ещё!</source>
        <translation>Congratulations on your purchase! Come again!</translation>
    </message>
</context>
<context>
    <name>Weapons</name>
    <message>
        <source>Ножик</source>
        <translation>Penknife</translation>
    </message>
    <message>
        <source>Кинжал</source>
        <translation>Dagger</translation>
    </message>
    <message>
        <source>Ржавая рапира</source>
        <translation>Rusty rapier</translation>
    </message>
    <message>
        <source>Новая рапира</source>
        <translation>New rapier</translation>
    </message>
    <message>
        <source>Тяжёлый меч</source>
        <translation>Heavy sword</translation>
    </message>
    <message>
        <source>Меч Ричарда</source>
        <translation>Richard&apos;s sword</translation>
    </message>
    <message>
        <source>Старый мушкет</source>
        <translation>Old musket</translation>
    </message>
    <message>
        <source>Обычный мушкет</source>
        <translation>Plain musket</translation>
    </message>
    <message>
        <source>Длинноствольный мушкет</source>
        <translation>Long musket</translation>
    </message>
    <message>
        <source>Двустволка</source>
        <translation>Double-barrel</translation>
    </message>
    <message>
        <source>Пиратский мушкет</source>
        <translation>Pirate musket</translation>
    </message>
    <message>
        <source>АК - 47</source>
        <translation>AK-47</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Безработный</source>
        <translation>Unemployed</translation>
    </message>
    <message>
        <source>Грузчик</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>Рыбак</source>
        <translation>Fisherman</translation>
    </message>
    <message>
        <source>Вышибала</source>
        <translation>Bouncer</translation>
    </message>
    <message>
        <source>Посыльный</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>Купец</source>
        <translation>Merchant</translation>
    </message>
    <message>
        <source>Попрошайка</source>
        <translation>Beggar</translation>
    </message>
    <message>
        <source>Трудяга</source>
        <translation>Grafter</translation>
    </message>
    <message>
        <source>Мачо</source>
        <translation>Hard man</translation>
    </message>
    <message>
        <source>Быстрый</source>
        <translation>Go-getter</translation>
    </message>
    <message>
        <source>Бизнес-мэн</source>
        <translation>Businessman</translation>
    </message>
    <message>
        <source>Ужасное</source>
        <translation>Awful</translation>
    </message>
    <message>
        <source>Плохое</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Нормалёк</source>
        <translation>So-so</translation>
    </message>
    <message>
        <source>Хорошое</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Отличное</source>
        <translation>Great</translation>
    </message>
    <message>
        <source>Супер!!</source>
        <translation>Super!!</translation>
    </message>
</context>
</TS>
