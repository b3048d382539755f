-- The class server of Zwenteren: every answer of every child of every class, the score entries of
-- the classes' top tens, a view for the school's own reports and the two roles.
--
-- `zwenteren --klas-opzetten` runs this file in one transaction: each step whose number is above
-- the database's schema_versie, in order, then the part after "-- rechten" (roles and grants)
-- every time. A new version adds a step at the end and never changes an old one.

-- stap 1
CREATE TABLE antwoord (
    id uuid PRIMARY KEY,                 -- made by the program: a resent answer is stored once
    volgnummer bigserial NOT NULL UNIQUE, -- the order in which the server received them
    klas text NOT NULL,
    naam text NOT NULL,
    moment timestamptz NOT NULL,
    doelgetal integer NOT NULL,
    niveau integer NOT NULL,
    gegeven text NOT NULL,
    juist_antwoord text NOT NULL,
    antwoord text,                        -- NULL: the time ran out
    juist boolean NOT NULL,
    punten integer NOT NULL,
    score integer NOT NULL,               -- the running score after this answer
    duur_ms bigint NOT NULL,
    getimed boolean NOT NULL,
    versie text NOT NULL,
    ontvangen timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX antwoord_per_kind ON antwoord (klas, naam, moment);

-- Every answer offers its running score to the class's top ten, as to the score file. The top
-- ten is the ten highest entries, the earlier one first among equals: what one shared score file
-- would hold after the same entries. An entry of 0 never enters.
CREATE TABLE score (
    antwoord uuid PRIMARY KEY REFERENCES antwoord (id) ON DELETE CASCADE,
    volgnummer bigserial NOT NULL UNIQUE,
    klas text NOT NULL,
    naam text NOT NULL,
    score integer NOT NULL CHECK (score > 0),
    niveau integer NOT NULL
);
CREATE INDEX score_top_tien ON score (klas, score DESC, volgnummer);

-- One row per answer, for psql and spreadsheets.
CREATE VIEW antwoorden AS
    SELECT klas, naam, moment, doelgetal, niveau, gegeven, juist_antwoord, antwoord,
           antwoord IS NULL AS tijd_om, juist, punten, score, duur_ms, getimed, versie,
           id AS antwoord_id
    FROM antwoord;

-- stap 2
-- The classes each computer's login belongs to: the program's role sees and adds the answers and
-- score entries of those classes only; the teacher's role sees every class. The table owner (the
-- administrator) fills it: INSERT INTO klas_login VALUES ('groep6', 'groep 6').
CREATE TABLE klas_login (
    login name NOT NULL,
    klas text NOT NULL,
    PRIMARY KEY (login, klas)
);
ALTER TABLE klas_login ENABLE ROW LEVEL SECURITY;
ALTER TABLE antwoord ENABLE ROW LEVEL SECURITY;
ALTER TABLE score ENABLE ROW LEVEL SECURITY;
-- The view reads with the rights of whoever asks, so the rows each may see are the same there.
ALTER VIEW antwoorden SET (security_invoker = true);

-- stap 3
-- The server keeps the class honest: every client is untrusted (a pupil may have the program's
-- login in his own ~/.pgpass). Each value an answer can have is checked; the level points follow
-- the option chosen when the answer was given, so they need not match the exercise's level. Rows
-- stored before that do not keep to it (only a forged one could) are set aside in antwoord_apart
-- for the administrator to look at, with their top-ten entries.
CREATE TABLE antwoord_apart (LIKE antwoord);
WITH apart AS (
    DELETE FROM antwoord WHERE NOT (
        doelgetal BETWEEN 1 AND 30 AND niveau BETWEEN 1 AND 4
        AND CASE WHEN juist THEN punten BETWEEN 1 AND 6 ELSE punten = 0 END
        AND score >= 0 AND duur_ms >= 0 AND char_length(naam) BETWEEN 1 AND 100
        AND char_length(klas) BETWEEN 1 AND 100 AND char_length(gegeven) <= 100
        AND char_length(juist_antwoord) <= 100 AND char_length(coalesce(antwoord, '')) <= 100
        AND char_length(versie) <= 100)
    RETURNING *)
INSERT INTO antwoord_apart SELECT * FROM apart;
ALTER TABLE antwoord
    ADD CONSTRAINT antwoord_doelgetal CHECK (doelgetal BETWEEN 1 AND 30),
    ADD CONSTRAINT antwoord_niveau CHECK (niveau BETWEEN 1 AND 4),
    ADD CONSTRAINT antwoord_punten CHECK (CASE WHEN juist THEN punten BETWEEN 1 AND 6
                                          ELSE punten = 0 END),
    ADD CONSTRAINT antwoord_score CHECK (score >= 0),
    ADD CONSTRAINT antwoord_duur CHECK (duur_ms >= 0),
    ADD CONSTRAINT antwoord_naam CHECK (char_length(naam) BETWEEN 1 AND 100),
    ADD CONSTRAINT antwoord_klas CHECK (char_length(klas) BETWEEN 1 AND 100),
    ADD CONSTRAINT antwoord_teksten CHECK (char_length(gegeven) <= 100
                                           AND char_length(juist_antwoord) <= 100
                                           AND char_length(coalesce(antwoord, '')) <= 100
                                           AND char_length(versie) <= 100);
-- A top-ten entry is its answer's: the same class, name, score and level. Entries that did not
-- match (only a forged one could) are no part of any class's top ten.
ALTER TABLE antwoord ADD CONSTRAINT antwoord_top_tien UNIQUE (id, klas, naam, score, niveau);
DELETE FROM score s WHERE NOT EXISTS (
    SELECT FROM antwoord a WHERE a.id = s.antwoord AND a.klas = s.klas AND a.naam = s.naam
                                 AND a.score = s.score AND a.niveau = s.niveau);
ALTER TABLE score
    DROP CONSTRAINT score_antwoord_fkey,
    ADD CONSTRAINT score_antwoord_fkey FOREIGN KEY (antwoord, klas, naam, score, niveau)
        REFERENCES antwoord (id, klas, naam, score, niveau) ON DELETE CASCADE;
-- The children a teacher removed from a class. What a computer that was offline sends of them
-- later is taken (so that it leaves its outbox) and dropped; the computers' own histories keep
-- their copy.
CREATE TABLE verwijderd (
    klas text NOT NULL,
    naam text NOT NULL,
    moment timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (klas, naam)
);
ALTER TABLE verwijderd ENABLE ROW LEVEL SECURITY;
-- With the owner's rights: the program's role may not read who was removed.
CREATE FUNCTION verwijderd_overslaan() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
BEGIN
    IF EXISTS (SELECT FROM verwijderd v WHERE v.klas = NEW.klas AND v.naam = NEW.naam) THEN
        RETURN NULL;
    END IF;
    RETURN NEW;
END
$$;
REVOKE ALL ON FUNCTION verwijderd_overslaan() FROM PUBLIC;
CREATE TRIGGER verwijderd_overslaan BEFORE INSERT ON antwoord
    FOR EACH ROW EXECUTE FUNCTION verwijderd_overslaan();
CREATE TRIGGER verwijderd_overslaan BEFORE INSERT ON score
    FOR EACH ROW EXECUTE FUNCTION verwijderd_overslaan();
-- The server's receipt time beside the computer's own moment. A computer's clock that runs ahead
-- would put answers in the future: where the moment lies more than five minutes after the
-- receipt, the receipt counts (geteld).
CREATE OR REPLACE VIEW antwoorden AS
    SELECT klas, naam, moment, doelgetal, niveau, gegeven, juist_antwoord, antwoord,
           antwoord IS NULL AS tijd_om, juist, punten, score, duur_ms, getimed, versie,
           id AS antwoord_id, ontvangen,
           CASE WHEN moment > ontvangen + interval '5 minutes' THEN ontvangen ELSE moment END
               AS geteld
    FROM antwoord;
ALTER VIEW antwoorden SET (security_invoker = true);

-- stap 4
-- How hard each sum is for the class ("Op maat"), worked out by the server itself from the answers
-- it already has: a computer reads these figures and never another child's answers, and cannot
-- write them (a pupil may hold the program's login). An item is a target, a level and a third of
-- the given number's range, numbered from the small end, as the program counts them
-- (docs/opmaat.md); an answer's score is S = (2x - 1)(d - t)/d with the 5-second window d (0 for
-- a time-out). A given number that is no plain number, lies above the target or is a fraction at
-- level 1 teaches nothing, as in the program. One round of a joint estimate from the program's
-- start values: each child's ability is the mean start value of the items she answered plus the
-- distance her mean score says she stands above them; an item's difficulty is the mean ability of
-- the children who answered it minus the distance its mean score says. The distance for a mean
-- score y inverts E(S) = coth(d) - 1/d (Cohen's approximation y (3 - y^2)/(1 - y^2), with y kept
-- within 0.8). Only items with at least 20 answers from at least 3 children of the class are
-- given, each within 2 of its start value.
CREATE VIEW klas_moeilijkheid WITH (security_barrier = true) AS
SELECT klas, doelgetal, niveau, deel,
       round(least(start + 2, greatest(start - 2, vaardigheid - y * (3 - y * y) / (1 - y * y)))
                 ::numeric, 3)::float8 AS moeilijkheid,
       antwoorden
FROM (SELECT klas, doelgetal, niveau, deel, min(start) AS start, avg(vaardigheid) AS vaardigheid,
             least(0.8, greatest(-0.8, avg(s))) AS y, count(*) AS antwoorden,
             count(DISTINCT naam) AS kinderen
      FROM (SELECT klas, naam, doelgetal, niveau, deel, s, start,
                   kind_start + kind_y * (3 - kind_y * kind_y) / (1 - kind_y * kind_y)
                       AS vaardigheid
            FROM (SELECT *, avg(start) OVER kind AS kind_start,
                         least(0.8, greatest(-0.8, avg(s) OVER kind)) AS kind_y
                  FROM (SELECT klas, naam, doelgetal, niveau, deel, s,
                               -1 + ln(doelgetal / 10.0::float8)
                                  + ('{0, 1.2, 2.0, 2.6}'::float8[])[niveau]
                                  + ('{0.3, 0, -0.3}'::float8[])[deel + 1] AS start
                        FROM (SELECT klas, naam, doelgetal, niveau,
                                     CASE WHEN doelgetal <= 1 THEN 0
                                          ELSE least(2, greatest(0, floor((g - 1) * 3
                                                                          / (doelgetal - 1))))::integer
                                     END AS deel,
                                     CASE WHEN antwoord IS NULL THEN 0::float8
                                          ELSE (CASE WHEN juist THEN 1 ELSE -1 END)
                                               * (5000 - least(duur_ms, 5000)) / 5000::float8
                                     END AS s
                              FROM (SELECT klas, naam, doelgetal, niveau, antwoord, juist, duur_ms,
                                           CASE WHEN char_length(gegeven) <= 24
                                                     AND gegeven ~ '^[0-9]+([.,][0-9]*)?$'
                                                THEN replace(gegeven, ',', '.')::numeric END AS g
                                    FROM antwoord
                                    WHERE klas IN (SELECT l.klas FROM klas_login l
                                                   WHERE l.login = session_user)
                                          AND NOT (juist AND antwoord IS NULL)) a
                              WHERE g IS NOT NULL AND g <= doelgetal
                                    AND (niveau > 1 OR g = trunc(g))) b) c
                  WINDOW kind AS (PARTITION BY klas, naam)) d) e
      GROUP BY klas, doelgetal, niveau, deel) f
WHERE antwoorden >= 20 AND kinderen >= 3;
-- What the view gave each class, kept for ten minutes: the thirty computers that connect at the
-- start of a lesson cost the server one computation, and a pupil who asks in a loop no more.
-- Read by the computers through klas_moeilijkheden() only.
CREATE TABLE klas_moeilijkheid_bewaard (
    klas text NOT NULL,
    doelgetal integer NOT NULL,
    niveau integer NOT NULL,
    deel integer NOT NULL,
    moeilijkheid double precision NOT NULL,
    antwoorden bigint NOT NULL,
    PRIMARY KEY (klas, doelgetal, niveau, deel)
);
CREATE TABLE klas_moeilijkheid_berekend (
    klas text PRIMARY KEY,
    moment timestamptz NOT NULL
);
-- The figures of one class the login is in (none for any other), worked out again when they are
-- older than ten minutes; with the owner's rights, as a computer may not touch what is kept.
CREATE FUNCTION klas_moeilijkheden(gevraagd text)
    RETURNS TABLE (doelgetal integer, niveau integer, deel integer,
                   moeilijkheid double precision, antwoorden bigint)
    LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$
#variable_conflict use_column
BEGIN
    IF NOT EXISTS (SELECT FROM klas_login l WHERE l.login = session_user AND l.klas = gevraagd) THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT FROM klas_moeilijkheid_berekend b
                   WHERE b.klas = gevraagd AND b.moment > clock_timestamp() - interval '10 minutes')
    THEN
        -- One computer works them out; the others of the class wait for it and read them.
        PERFORM pg_advisory_xact_lock(5921458, hashtext(gevraagd));
        IF NOT EXISTS (SELECT FROM klas_moeilijkheid_berekend b
                       WHERE b.klas = gevraagd
                             AND b.moment > clock_timestamp() - interval '10 minutes') THEN
            DELETE FROM klas_moeilijkheid_bewaard b WHERE b.klas = gevraagd;
            INSERT INTO klas_moeilijkheid_bewaard
                SELECT v.klas, v.doelgetal, v.niveau, v.deel, v.moeilijkheid, v.antwoorden
                FROM klas_moeilijkheid v WHERE v.klas = gevraagd;
            INSERT INTO klas_moeilijkheid_berekend AS b VALUES (gevraagd, clock_timestamp())
                ON CONFLICT (klas) DO UPDATE SET moment = EXCLUDED.moment;
        END IF;
    END IF;
    RETURN QUERY SELECT b.doelgetal, b.niveau, b.deel, b.moeilijkheid, b.antwoorden
                 FROM klas_moeilijkheid_bewaard b WHERE b.klas = gevraagd
                 ORDER BY b.doelgetal, b.niveau, b.deel;
END
$$;
REVOKE ALL ON FUNCTION klas_moeilijkheden(text) FROM PUBLIC;

-- rechten
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zwenteren_programma') THEN
        CREATE ROLE zwenteren_programma NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zwenteren_leerkracht') THEN
        CREATE ROLE zwenteren_leerkracht NOLOGIN;
    END IF;
END
$$;
-- The program: adds answers and score entries, reads its class's top ten. The columns the server
-- fills (the order of receipt, the receipt time) are not the program's to give: a row numbered
-- ahead of the sequence would stop every other class's next answer.
REVOKE ALL ON antwoord, score, antwoorden, verwijderd FROM zwenteren_programma;
GRANT INSERT (id, klas, naam, moment, doelgetal, niveau, gegeven, juist_antwoord, antwoord, juist,
              punten, score, duur_ms, getimed, versie) ON antwoord TO zwenteren_programma;
GRANT INSERT (antwoord, klas, naam, score, niveau) ON score TO zwenteren_programma;
-- A resent answer is stored once (ON CONFLICT needs to read the key: ids, random, nothing more).
GRANT SELECT (id) ON antwoord TO zwenteren_programma;
GRANT SELECT (antwoord, klas, naam, score, niveau, volgnummer) ON score TO zwenteren_programma;
GRANT SELECT ON schema_versie TO zwenteren_programma, zwenteren_leerkracht;
GRANT USAGE ON SEQUENCE antwoord_volgnummer_seq, score_volgnummer_seq TO zwenteren_programma;
-- The class's item difficulties: asked for, never written or read from the answers; the function
-- reads them with its owner's rights and gives only the figures of a class the login is in.
REVOKE ALL ON klas_moeilijkheid, klas_moeilijkheid_bewaard, klas_moeilijkheid_berekend
    FROM PUBLIC, zwenteren_programma, zwenteren_leerkracht;
GRANT EXECUTE ON FUNCTION klas_moeilijkheden(text) TO zwenteren_programma;
-- The teacher: reads every class, removes a child (and keeps her removed).
REVOKE ALL ON antwoord, score, antwoorden, verwijderd FROM zwenteren_leerkracht;
GRANT SELECT, DELETE ON antwoord, score TO zwenteren_leerkracht;
GRANT SELECT ON antwoorden TO zwenteren_leerkracht;
GRANT SELECT, INSERT ON verwijderd TO zwenteren_leerkracht;
-- Which rows each role may see and add; made anew each time, so a new version can change them.
GRANT SELECT ON klas_login TO zwenteren_programma, zwenteren_leerkracht;
DROP POLICY IF EXISTS eigen_login ON klas_login;
CREATE POLICY eigen_login ON klas_login TO zwenteren_programma USING (login = session_user);
DROP POLICY IF EXISTS elke_klas ON klas_login;
CREATE POLICY elke_klas ON klas_login TO zwenteren_leerkracht USING (true);
DROP POLICY IF EXISTS eigen_klas ON antwoord;
CREATE POLICY eigen_klas ON antwoord TO zwenteren_programma
    USING (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user))
    WITH CHECK (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user));
DROP POLICY IF EXISTS elke_klas ON antwoord;
CREATE POLICY elke_klas ON antwoord TO zwenteren_leerkracht USING (true);
DROP POLICY IF EXISTS eigen_klas ON score;
CREATE POLICY eigen_klas ON score TO zwenteren_programma
    USING (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user))
    WITH CHECK (klas IN (SELECT l.klas FROM klas_login l WHERE l.login = session_user));
DROP POLICY IF EXISTS elke_klas ON score;
CREATE POLICY elke_klas ON score TO zwenteren_leerkracht USING (true);
DROP POLICY IF EXISTS elke_klas ON verwijderd;
CREATE POLICY elke_klas ON verwijderd TO zwenteren_leerkracht USING (true);
